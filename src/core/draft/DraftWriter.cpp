// SPDX-License-Identifier: GPL-3.0-or-later
#include "DraftWriter.h"

#include "common/Cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace carvolin {

namespace {

const QString DesignMarkName = QStringLiteral("PRIVATE CARVOLIN DESIGN DRAFT");
const QByteArray DesignMark = QByteArrayLiteral("[PRIVATE CARVOLIN DESIGN DRAFT]");

QString OneLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text.trimmed();
}

// "1,3,4": the members of a set, from 1
QString Members(uint64_t set)
{
    QStringList parts;
    for (int bit = 0; bit < 64; ++bit)
        if ((set >> bit) & 1)
            parts << QString::number(bit + 1);
    return parts.join(u',');
}

class Text {
public:
    void Section(const QString& name) { m_text += QStringLiteral("\r\n[") + name + QStringLiteral("]\r\n"); }
    void Section(const char16_t* name) { Section(QString::fromUtf16(name)); }
    void Key(const QString& key, const QString& value)
    {
        m_text += key + u'=' + OneLine(value) + QStringLiteral("\r\n");
    }
    void Key(const QString& key, qint64 value) { Key(key, QString::number(value)); }
    void Key(qint64 key, const QString& value) { Key(QString::number(key), value); }
    QString m_text;
};

} // namespace

QByteArray WriteDraftWif(const Draft& d, const QString& sourceVersion, const WifLayout& layout)
{
    Text w;
    w.m_text = QStringLiteral("[WIF]\r\n");
    w.Key(QStringLiteral("Version"), QStringLiteral("1.1"));
    w.Key(QStringLiteral("Date"), QStringLiteral("April 20, 1997"));
    w.Key(QStringLiteral("Developers"), QStringLiteral("wif@mhsoft.com"));
    w.Key(QStringLiteral("Source Program"), QStringLiteral("Carvolin"));
    w.Key(QStringLiteral("Source Version"), sourceVersion);

    const bool yarnTable = !d.yarns.empty();
    w.Section(u"CONTENTS");
    QList<const char16_t*> contents{u"COLOR PALETTE", u"TEXT",        u"WEAVING",     u"WARP",     u"WEFT",
                                    u"COLOR TABLE",   u"WARP COLORS", u"WEFT COLORS", u"THREADING"};
    if (d.liftplan)
        contents << u"LIFTPLAN";
    else
        contents << u"TIEUP" << u"TREADLING";
    if (yarnTable)
        contents << u"YARN TABLE" << u"WARP YARNS" << u"WEFT YARNS";
    for (const char16_t* name : contents)
        w.Key(QString::fromUtf16(name), QStringLiteral("true"));

    w.Section(u"TEXT");
    w.Key(QStringLiteral("Title"), d.title);

    w.Section(u"WEAVING");
    w.Key(QStringLiteral("Shafts"), d.shafts);
    // every key of the section, as some readers refuse a file without one:
    // a liftplan is woven as on a treadle for each shaft
    w.Key(QStringLiteral("Treadles"), d.liftplan && d.treadles <= 0 ? d.shafts : d.treadles);
    w.Key(QStringLiteral("Rising Shed"), d.risingShed ? QStringLiteral("true") : QStringLiteral("false"));

    auto side = [&](const char16_t* name, int64_t threads, const std::vector<int>& colours, double perInch) {
        w.Section(name);
        w.Key(QStringLiteral("Threads"), threads);
        if (layout.defaultThreadColours && !colours.empty() && colours.front() >= 0)
            w.Key(QStringLiteral("Color"), colours.front() + 1);
        w.Key(QStringLiteral("Units"), QStringLiteral("Inches"));
        if (perInch > 0)
            w.Key(QStringLiteral("Spacing"), QString::number(1 / perInch, 'g', layout.spacingDigits));
    };
    side(u"WARP", d.Ends(), d.warpColours, d.endsPerInch);
    side(u"WEFT", d.Picks(), d.weftColours, d.picksPerInch);

    w.Section(u"COLOR PALETTE");
    w.Key(QStringLiteral("Entries"), static_cast<qint64>(d.palette.size()));
    w.Key(QStringLiteral("Form"), QStringLiteral("RGB"));
    w.Key(QStringLiteral("Range"), QStringLiteral("0,255"));
    w.Section(u"COLOR TABLE");
    for (size_t i = 0; i < d.palette.size(); ++i) {
        const QColor c = d.palette[i].toRgb();
        w.Key(static_cast<qint64>(i + 1),
              QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue()));
    }
    auto numbered = [&](const char16_t* name, const std::vector<int>& values, int from) {
        w.Section(name);
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i] >= 0)
                w.Key(static_cast<qint64>(i + 1), QString::number(values[i] + from));
    };
    numbered(u"WARP COLORS", d.warpColours, 1);
    numbered(u"WEFT COLORS", d.weftColours, 1);
    auto sets = [&](const char16_t* name, const std::vector<uint64_t>& values) {
        w.Section(name);
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i] != 0)
                w.Key(static_cast<qint64>(i + 1), Members(values[i]));
    };
    sets(u"THREADING", d.threading);
    if (d.liftplan) {
        sets(u"LIFTPLAN", d.lifts);
    } else {
        sets(u"TIEUP", d.tieUp);
        sets(u"TREADLING", d.treadling);
    }

    // Carvolin's own yarns carry what the yarn table has no place for
    const bool own = yarnTable && d.yarns.front().yarnId > 0;
    if (yarnTable) {
        w.Section(u"YARN TABLE");
        for (size_t i = 0; i < d.yarns.size(); ++i) {
            const DraftYarn& y = d.yarns[i];
            // a name with a number of its own after a comma would be read as yards
            QString name = y.name;
            name.replace(u',', u' ');
            w.Key(static_cast<qint64>(i + 1),
                  y.yardsPerPound > 0 ? QStringLiteral("%1, %2").arg(name).arg(y.yardsPerPound) : name);
        }
        numbered(u"WARP YARNS", d.warpYarns, 1);
        numbered(u"WEFT YARNS", d.weftYarns, 1);
    }
    if (own) {
        w.Section(u"PRIVATE CARVOLIN YARN TABLE");
        for (size_t i = 0; i < d.yarns.size(); ++i) {
            const DraftYarn& y = d.yarns[i];
            const QString key = QStringLiteral("%1 ").arg(i + 1);
            w.Key(key + QStringLiteral("Yarn Id"), y.yarnId);
            w.Key(key + QStringLiteral("Color"), y.colourName);
            w.Key(key + QStringLiteral("Cost"), y.costTenThousandths);
        }
    }
    for (const WifSection& section : layout.privateSections) {
        w.Section(section.name);
        for (const auto& [key, value] : section.keys)
            w.Key(key, value);
    }
    return EncodeCp1252(w.m_text);
}

QByteArray WriteDesignDraft(const Draft& draft, const QString& sourceVersion)
{
    WifLayout layout;
    layout.privateSections.push_back(
        {DesignMarkName, {{QStringLiteral("Kept Beside"), QStringLiteral("true")}}});
    return WriteDraftWif(draft, sourceVersion, layout);
}

bool IsDesignDraft(QByteArrayView bytes)
{
    return QByteArrayView(bytes).contains(DesignMark);
}

QString DesignDraftPath(const QString& designPath)
{
    const QFileInfo info(designPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".wif"));
}

} // namespace carvolin
