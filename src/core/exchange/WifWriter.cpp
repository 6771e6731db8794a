// SPDX-License-Identifier: GPL-3.0-or-later
#include "WifWriter.h"

#include "common/Cp1252.h"
#include "design/FabricDesign.h"
#include "preview/YarnColours.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace carvolin {

namespace {

// A value stays on its own line.
QString OneLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text.trimmed();
}

QString Number(double value)
{
    return QString::number(value, 'g', 6);
}

QString List(const std::vector<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(u',');
}

class Sections {
public:
    void Section(const QString& name)
    {
        m_text +=
            (m_text.isEmpty() ? QString() : QStringLiteral("\r\n")) + u'[' + name + QStringLiteral("]\r\n");
    }
    void Key(const QString& key, const QString& value)
    {
        m_text += key + u'=' + OneLine(value) + QStringLiteral("\r\n");
    }
    void Key(const QString& key, qint64 value) { Key(key, QString::number(value)); }
    const QString& Text() const { return m_text; }

private:
    QString m_text;
};

} // namespace

WifDraft MakeWifDraft(const FabricDesign& design, const QString& title, Weave weave,
                      const YarnColours& colours)
{
    WifDraft draft;
    draft.title = title;
    draft.shafts = WeaveShafts(weave);
    draft.treadles = WeaveTreadles(weave);
    for (int t = 1; t <= draft.treadles; ++t) {
        std::vector<int> lifted;
        for (int s = 1; s <= draft.shafts; ++s) {
            if (TieUp(weave, t, s))
                lifted.push_back(s);
        }
        draft.tieUp.push_back(lifted);
    }

    // palette: the warp entries, then the weft entries
    const int warpCount = std::clamp<int>(design.WarpYarnCount, 0, MaxYarns);
    const int weftCount = std::clamp<int>(design.WeftYarnCount, 0, MaxYarns);
    auto addYarn = [&](bool warp, int entry, int16_t yarnId, const QString& description,
                       const QString& colour, int32_t yield, Currency cost) {
        draft.palette.push_back(colours.Lookup(yarnId, colour).colour);
        draft.yarns.push_back(
            {warp, entry, static_cast<int>(draft.palette.size()), yarnId, description, colour, yield, cost});
    };
    for (int i = 1; i <= warpCount; ++i) {
        const WarpYarnEntry& e = design.Warp(i);
        addYarn(true, i, e.YarnId, e.Description.Text().trimmed(), e.Color.Text().trimmed(), e.Yield,
                e.CostPerPound);
    }
    for (int i = 1; i <= weftCount; ++i) {
        const WeftYarnEntry& e = design.Weft(i);
        addYarn(false, i, e.YarnId, e.Description.Text().trimmed(), e.Color.Text().trimmed(), e.Yield,
                e.CostPerPound);
    }

    const ClothThreads threads(design);
    const std::vector<int> warp = threads.WarpOrder();
    for (size_t end = 0; end < warp.size(); ++end) {
        draft.threading.push_back(ThreadingShaft(weave, static_cast<int64_t>(end)));
        draft.warpColours.push_back(warp[end]);
    }

    const int64_t repeat = threads.WeftRepeatPicks();
    if (repeat > 0) {
        const double picks = static_cast<double>(design.WarpLength) * 36.0 * design.PicksPerInch;
        int64_t repeats =
            std::isfinite(picks) && picks > 0 ? static_cast<int64_t>(std::floor(picks / repeat)) : 0;
        repeats = std::clamp<int64_t>(repeats, 1, std::max<int64_t>(WifMostPicks / repeat, 1));
        draft.weftRepeats = static_cast<int>(repeats);
        for (int64_t pick = 0; pick < repeats * repeat; ++pick) {
            draft.treadling.push_back(TreadlingTreadle(weave, pick));
            draft.weftColours.push_back(warpCount + threads.WeftEntryOfPick(pick));
        }
    }

    if (design.ReedWidth > 0 && std::isfinite(design.ReedWidth) && !warp.empty())
        draft.endsPerInch = static_cast<double>(warp.size()) / design.ReedWidth;
    if (design.PicksPerInch > 0 && std::isfinite(design.PicksPerInch))
        draft.picksPerInch = design.PicksPerInch;
    return draft;
}

QByteArray WriteWif(const WifDraft& draft, const QString& sourceVersion)
{
    const QString yes = QStringLiteral("true");
    Sections w;
    w.Section(QStringLiteral("WIF"));
    w.Key(QStringLiteral("Version"), QStringLiteral("1.1"));
    w.Key(QStringLiteral("Date"), QStringLiteral("April 20, 1997"));
    w.Key(QStringLiteral("Developers"), QStringLiteral("wif@mhsoft.com"));
    w.Key(QStringLiteral("Source Program"), QStringLiteral("Carvolin"));
    w.Key(QStringLiteral("Source Version"), sourceVersion);

    w.Section(QStringLiteral("CONTENTS"));
    for (const char16_t* name : {u"COLOR PALETTE", u"TEXT", u"WEAVING", u"WARP", u"WEFT", u"COLOR TABLE",
                                 u"WARP COLORS", u"WEFT COLORS", u"THREADING", u"TIEUP", u"TREADLING"})
        w.Key(QString::fromUtf16(name), yes);

    w.Section(QStringLiteral("TEXT"));
    w.Key(QStringLiteral("Title"), draft.title);

    w.Section(QStringLiteral("WEAVING"));
    w.Key(QStringLiteral("Shafts"), draft.shafts);
    w.Key(QStringLiteral("Treadles"), draft.treadles);
    w.Key(QStringLiteral("Rising Shed"), yes);

    auto threadSection = [&](const QString& name, const std::vector<int>& colours, double perInch) {
        w.Section(name);
        w.Key(QStringLiteral("Threads"), static_cast<qint64>(colours.size()));
        if (!colours.empty())
            w.Key(QStringLiteral("Color"), colours.front());
        w.Key(QStringLiteral("Units"), QStringLiteral("Inches"));
        if (perInch > 0)
            w.Key(QStringLiteral("Spacing"), Number(1.0 / perInch));
    };
    threadSection(QStringLiteral("WARP"), draft.warpColours, draft.endsPerInch);
    threadSection(QStringLiteral("WEFT"), draft.weftColours, draft.picksPerInch);

    w.Section(QStringLiteral("COLOR PALETTE"));
    w.Key(QStringLiteral("Entries"), static_cast<qint64>(draft.palette.size()));
    w.Key(QStringLiteral("Form"), QStringLiteral("RGB"));
    w.Key(QStringLiteral("Range"), QStringLiteral("0,255"));
    w.Section(QStringLiteral("COLOR TABLE"));
    for (size_t i = 0; i < draft.palette.size(); ++i) {
        const QColor c = draft.palette[i].toRgb();
        w.Key(QString::number(i + 1), QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue()));
    }

    auto numbered = [&](const QString& name, const std::vector<int>& values) {
        w.Section(name);
        for (size_t i = 0; i < values.size(); ++i)
            w.Key(QString::number(i + 1), values[i]);
    };
    numbered(QStringLiteral("WARP COLORS"), draft.warpColours);
    numbered(QStringLiteral("WEFT COLORS"), draft.weftColours);
    numbered(QStringLiteral("THREADING"), draft.threading);
    w.Section(QStringLiteral("TIEUP"));
    for (size_t t = 0; t < draft.tieUp.size(); ++t)
        w.Key(QString::number(t + 1), List(draft.tieUp[t]));
    numbered(QStringLiteral("TREADLING"), draft.treadling);

    // what WIF has no place for; readers pass over private sections
    w.Section(QStringLiteral("PRIVATE CARVOLIN YARNS"));
    w.Key(QStringLiteral("Yarns"), static_cast<qint64>(draft.yarns.size()));
    for (size_t i = 0; i < draft.yarns.size(); ++i) {
        const WifYarn& y = draft.yarns[i];
        const QString key = QStringLiteral("%1 %2 ")
                                .arg(y.warp ? QStringLiteral("Warp") : QStringLiteral("Weft"))
                                .arg(y.entry);
        w.Key(key + QStringLiteral("Palette"), y.palette);
        w.Key(key + QStringLiteral("Yarn Id"), y.yarnId);
        w.Key(key + QStringLiteral("Description"), y.description);
        w.Key(key + QStringLiteral("Color"), y.colourName);
        w.Key(key + QStringLiteral("Yield"), y.yield);
        w.Key(key + QStringLiteral("Cost Per Pound"), y.costPerPound.ToFixedText());
    }
    return EncodeCp1252(w.Text());
}

} // namespace carvolin
