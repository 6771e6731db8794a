// SPDX-License-Identifier: GPL-3.0-or-later
#include "WifReader.h"

#include "common/Cp1252.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

namespace carvolin {

QString WifProblem::Message() const
{
    return line > 0 ? QCoreApplication::translate("WifReader", "Line %1: %2").arg(line).arg(text) : text;
}

namespace {

// The finest sett a draft may give: far past any loom's, short of the
// counts that would overflow a picture's arithmetic.
constexpr int MostThreadsPerInch = 1000;

struct Refused {
    WifProblem problem;
};

// What the lines of a numbered section are numbered by, so that every
// sentence refusing one names it whole.
enum class Counted { End, Pick, Treadle, Colour, Yarn };

QString NotCountedNumber(Counted counted)
{
    switch (counted) {
    case Counted::End:
        return QCoreApplication::translate("WifReader", "\"%1\" in [%2] is not a end number.");
    case Counted::Pick:
        return QCoreApplication::translate("WifReader", "\"%1\" in [%2] is not a pick number.");
    case Counted::Treadle:
        return QCoreApplication::translate("WifReader", "\"%1\" in [%2] is not a treadle number.");
    case Counted::Colour:
        return QCoreApplication::translate("WifReader", "\"%1\" in [%2] is not a colour number.");
    case Counted::Yarn:
        return QCoreApplication::translate("WifReader", "\"%1\" in [%2] is not a yarn number.");
    }
    return {};
}

QString PastTheCount(Counted counted)
{
    switch (counted) {
    case Counted::End:
        return QCoreApplication::translate("WifReader", "End %1 is past the %2 the draft has.");
    case Counted::Pick:
        return QCoreApplication::translate("WifReader", "Pick %1 is past the %2 the draft has.");
    case Counted::Treadle:
        return QCoreApplication::translate("WifReader", "Treadle %1 is past the %2 the draft has.");
    case Counted::Colour:
        return QCoreApplication::translate("WifReader", "Colour %1 is past the %2 the draft has.");
    case Counted::Yarn:
        return QCoreApplication::translate("WifReader", "Yarn %1 is past the %2 the draft has.");
    }
    return {};
}

QString GivenTwice(Counted counted)
{
    switch (counted) {
    case Counted::End:
        return QCoreApplication::translate("WifReader", "End %1 is given twice in [%2].");
    case Counted::Pick:
        return QCoreApplication::translate("WifReader", "Pick %1 is given twice in [%2].");
    case Counted::Treadle:
        return QCoreApplication::translate("WifReader", "Treadle %1 is given twice in [%2].");
    case Counted::Colour:
        return QCoreApplication::translate("WifReader", "Colour %1 is given twice in [%2].");
    case Counted::Yarn:
        return QCoreApplication::translate("WifReader", "Yarn %1 is given twice in [%2].");
    }
    return {};
}

// A line of shafts or treadles: what owns it and what it names.
enum class Lifts { Threading, Liftplan, TieUp, Treadling };

QString NotAList(Lifts lifts)
{
    switch (lifts) {
    case Lifts::Threading:
        return QCoreApplication::translate("WifReader",
                                           "End %1 has \"%2\", which is not a list of shaft numbers.");
    case Lifts::Liftplan:
        return QCoreApplication::translate("WifReader",
                                           "Pick %1 has \"%2\", which is not a list of shaft numbers.");
    case Lifts::TieUp:
        return QCoreApplication::translate("WifReader",
                                           "Treadle %1 has \"%2\", which is not a list of shaft numbers.");
    case Lifts::Treadling:
        return QCoreApplication::translate("WifReader",
                                           "Pick %1 has \"%2\", which is not a list of treadle numbers.");
    }
    return {};
}

QString NamesPastTheLoom(Lifts lifts)
{
    switch (lifts) {
    case Lifts::Threading:
        return QCoreApplication::translate("WifReader",
                                           "End %1 names shaft %2, but the draft has %3 shafts.");
    case Lifts::Liftplan:
        return QCoreApplication::translate("WifReader",
                                           "Pick %1 names shaft %2, but the draft has %3 shafts.");
    case Lifts::TieUp:
        return QCoreApplication::translate("WifReader",
                                           "Treadle %1 names shaft %2, but the draft has %3 shafts.");
    case Lifts::Treadling:
        return QCoreApplication::translate("WifReader",
                                           "Pick %1 names treadle %2, but the draft has %3 treadles.");
    }
    return {};
}

[[noreturn]] void Refuse(int line, const QString& text)
{
    throw Refused{{line, text}};
}

struct Entry {
    QString key; // lower case, single blanks
    QString value;
    int line;
};

struct Section {
    QString name; // as written, for messages
    int line = 0;
    std::vector<Entry> entries;
};

QString Decode(QByteArrayView bytes)
{
    // UTF-8 when it is that, otherwise the Windows code page older programs wrote
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = DecodeCp1252(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// Section name -> section, names in upper case.
std::map<QString, Section> Split(const QString& text)
{
    std::map<QString, Section> sections;
    Section* current = nullptr;
    int lineNumber = 0;
    for (QStringView raw : QStringView(text).split(u'\n')) {
        ++lineNumber;
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']'))
                Refuse(lineNumber, QCoreApplication::translate(
                                       "WifReader", "The section name \"%1\" has no closing \"]\".")
                                       .arg(line));
            const QString name = line.mid(1, line.size() - 2).toString().simplified();
            current = &sections[name.toUpper()];
            if (current->line == 0) {
                current->name = name;
                current->line = lineNumber;
            }
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (current == nullptr)
            Refuse(lineNumber,
                   QCoreApplication::translate("WifReader", "\"%1\" stands before any section.").arg(line));
        if (eq <= 0) {
            // private and unknown sections are other programs' business
            current->entries.push_back({QString(), line.toString(), lineNumber});
            continue;
        }
        current->entries.push_back({line.left(eq).toString().simplified().toLower(),
                                    line.mid(eq + 1).trimmed().toString(), lineNumber});
    }
    return sections;
}

class Reader {
public:
    explicit Reader(std::map<QString, Section> sections) : m_sections(std::move(sections)) {}

    Draft Read();

private:
    const Section* Find(const QString& name) const
    {
        const auto it = m_sections.find(name);
        return it == m_sections.end() ? nullptr : &it->second;
    }
    // Every line of a section we read must be key=value.
    const Section* Known(const QString& name) const
    {
        const Section* s = Find(name);
        if (s != nullptr) {
            for (const Entry& e : s->entries)
                if (e.key.isEmpty())
                    Refuse(e.line,
                           QCoreApplication::translate("WifReader", "\"%1\" in [%2] is not a key=value line.")
                               .arg(e.value, s->name));
        }
        return s;
    }
    static const Entry* Key(const Section* s, const QString& key)
    {
        if (s == nullptr)
            return nullptr;
        const Entry* found = nullptr;
        for (const Entry& e : s->entries)
            if (e.key == key)
                found = &e; // the last one written counts, as in an INI file
        return found;
    }

    static QStringView Bare(const QString& value)
    {
        // a remark after the value: "12 ; block A"
        QStringView v(value);
        const qsizetype semicolon = v.indexOf(u';');
        return (semicolon >= 0 ? v.left(semicolon) : v).trimmed();
    }
    // `refusal` is the whole sentence, its last three places left for the
    // lowest, the highest and the value written.
    static int64_t Whole(const Entry& e, int64_t lowest, int64_t highest, const QString& refusal)
    {
        bool ok = false;
        const qlonglong n = Bare(e.value).toLongLong(&ok);
        if (!ok || n < lowest || n > highest)
            Refuse(e.line, refusal.arg(lowest).arg(highest).arg(e.value));
        return n;
    }
    // `refusal` is the whole sentence, its last place left for the value written.
    static double Decimal(const Entry& e, const QString& refusal)
    {
        bool ok = false;
        const double d = Bare(e.value).toDouble(&ok);
        if (!ok || !std::isfinite(d) || d <= 0 || d > 1e6)
            Refuse(e.line, refusal.arg(e.value));
        return d;
    }
    static bool Truth(const Entry& e)
    {
        const QString v = Bare(e.value).toString().toLower();
        if (v == u"true" || v == u"yes" || v == u"on" || v == u"1")
            return true;
        if (v == u"false" || v == u"no" || v == u"off" || v == u"0")
            return false;
        Refuse(e.line,
               QCoreApplication::translate("WifReader", "\"%1\" must be true or false.").arg(e.value));
    }
    // "1,3": the shafts (or treadles) the thread or treadle at `index` names,
    // each from 1 to highest.
    static QList<int64_t> Numbers(const Entry& e, Lifts lifts, size_t index, int64_t highest)
    {
        QList<int64_t> numbers;
        const QStringView v = Bare(e.value);
        if (v.isEmpty())
            return numbers;
        for (QStringView part : v.split(u',')) {
            bool ok = false;
            const qlonglong n = part.trimmed().toLongLong(&ok);
            if (!ok || n < 0)
                Refuse(e.line, NotAList(lifts).arg(QString::number(index + 1), e.value));
            if (n > highest)
                Refuse(e.line, NamesPastTheLoom(lifts).arg(index + 1).arg(n).arg(highest));
            numbers.push_back(n);
        }
        return numbers;
    }
    static uint64_t Set(const QList<int64_t>& numbers)
    {
        uint64_t set = 0;
        for (int64_t n : numbers)
            if (n > 0)
                set |= uint64_t{1} << (n - 1);
        return set;
    }

    // Calls take(index from 0, entry) for every line of a numbered section,
    // refusing numbers that are not threads of it and any given twice.
    template <typename Take> void Numbered(const Section* s, int64_t count, Counted counted, Take take) const
    {
        if (s == nullptr)
            return;
        std::vector<bool> seen(static_cast<size_t>(count));
        for (const Entry& e : s->entries) {
            bool ok = false;
            const qlonglong n = e.key.toLongLong(&ok);
            if (!ok || n < 1)
                Refuse(e.line, NotCountedNumber(counted).arg(e.key, s->name));
            if (n > count)
                Refuse(e.line, PastTheCount(counted).arg(n).arg(count));
            if (seen[static_cast<size_t>(n - 1)])
                Refuse(e.line, GivenTwice(counted).arg(n).arg(s->name));
            seen[static_cast<size_t>(n - 1)] = true;
            take(static_cast<size_t>(n - 1), e);
        }
    }

    int64_t Threads(bool warp, const std::vector<QString>& lists) const;
    void ReadPalette(Draft& draft);
    std::optional<int> DefaultColour(const Section* side, const Draft& draft) const;
    void ReadColours(Draft& draft, bool warp);
    void ReadYarns(Draft& draft);
    double PerInch(const QString& sideName) const;
    void ReadOwnYarnTable(Draft& draft) const;

    std::map<QString, Section> m_sections;
    int m_rangeLow = 0;
    int m_rangeHigh = 255;
};

// The threads of a side: its Threads key, or, where it leaves that out, the
// highest thread its lists name.
int64_t Reader::Threads(bool warp, const std::vector<QString>& lists) const
{
    const Section* s = Known(warp ? QStringLiteral("WARP") : QStringLiteral("WEFT"));
    if (const Entry* e = Key(s, QStringLiteral("threads")))
        return Whole(e[0], 0, MostDraftThreads,
                     warp ? QCoreApplication::translate(
                                "WifReader", "The number of ends must be a whole number from %1 to %2, "
                                             "not \"%3\".")
                          : QCoreApplication::translate(
                                "WifReader", "The number of picks must be a whole number from %1 to "
                                             "%2, not \"%3\"."));
    int64_t highest = 0;
    for (const QString& name : lists) {
        if (const Section* list = Find(name)) {
            for (const Entry& e : list->entries) {
                bool ok = false;
                const qlonglong n = e.key.toLongLong(&ok);
                if (ok && n > highest) {
                    if (n > MostDraftThreads)
                        Refuse(
                            e.line,
                            (warp ? QCoreApplication::translate(
                                        "WifReader", "End %1 is more than the %2 Ends Carvolin can take.")
                                  : QCoreApplication::translate(
                                        "WifReader", "Pick %1 is more than the %2 Picks Carvolin can take."))
                                .arg(n)
                                .arg(MostDraftThreads));
                    highest = n;
                }
            }
        }
    }
    return highest;
}

void Reader::ReadPalette(Draft& draft)
{
    const Section* palette = Known(QStringLiteral("COLOR PALETTE"));
    if (const Entry* form = Key(palette, QStringLiteral("form"));
        form != nullptr && Bare(form->value).compare(u"RGB", Qt::CaseInsensitive) != 0)
        Refuse(form->line,
               QCoreApplication::translate("WifReader", "Only RGB colours can be read, not \"%1\".")
                   .arg(form->value));
    if (const Entry* range = Key(palette, QStringLiteral("range"))) {
        const QList<QStringView> parts = Bare(range->value).split(u',');
        bool okLow = false;
        bool okHigh = false;
        const int low = parts.size() == 2 ? parts[0].trimmed().toInt(&okLow) : 0;
        const int high = parts.size() == 2 ? parts[1].trimmed().toInt(&okHigh) : 0;
        if (!okLow || !okHigh || low < 0 || high <= low || high > 65535)
            Refuse(range->line,
                   QCoreApplication::translate(
                       "WifReader", "The colour range must be two numbers such as 0,255, not \"%1\".")
                       .arg(range->value));
        m_rangeLow = low;
        m_rangeHigh = high;
    }
    int64_t entries = -1;
    if (const Entry* e = Key(palette, QStringLiteral("entries")))
        entries = Whole(
            *e, 0, 65535,
            QCoreApplication::translate(
                "WifReader", "The number of colours must be a whole number from %1 to %2, not \"%3\"."));

    const Section* table = Known(QStringLiteral("COLOR TABLE"));
    if (table == nullptr)
        return;
    int64_t highest = 0;
    for (const Entry& e : table->entries) {
        bool ok = false;
        const qlonglong n = e.key.toLongLong(&ok);
        if (ok)
            highest = std::max<int64_t>(highest, n);
    }
    if (entries < 0)
        entries = std::min<int64_t>(highest, 65535);
    draft.palette.assign(static_cast<size_t>(entries), QColor());
    Numbered(table, entries, Counted::Colour, [&](size_t i, const Entry& e) {
        const QList<QStringView> parts = Bare(e.value).split(u',');
        int rgb[3] = {};
        for (int c = 0; c < 3; ++c) {
            bool ok = parts.size() == 3;
            rgb[c] = ok ? parts[c].trimmed().toInt(&ok) : 0;
            if (!ok)
                Refuse(e.line,
                       QCoreApplication::translate(
                           "WifReader", "Colour %1 must be three numbers, red, green and blue, not \"%2\".")
                           .arg(i + 1)
                           .arg(e.value));
            if (rgb[c] < m_rangeLow || rgb[c] > m_rangeHigh)
                Refuse(e.line, QCoreApplication::translate(
                                   "WifReader", "Colour %1 has %2, outside the colour range %3 to %4.")
                                   .arg(i + 1)
                                   .arg(rgb[c])
                                   .arg(m_rangeLow)
                                   .arg(m_rangeHigh));
        }
        auto scale = [&](int v) {
            return static_cast<int>(std::lround((v - m_rangeLow) * 255.0 / (m_rangeHigh - m_rangeLow)));
        };
        draft.palette[i] = QColor(scale(rgb[0]), scale(rgb[1]), scale(rgb[2]));
    });
    for (size_t i = 0; i < draft.palette.size(); ++i) {
        if (!draft.palette[i].isValid())
            draft.palette[i] = QColor(Qt::white); // an entry the table leaves out
    }
}

// A side's own colour, from its Color key: an index into the colour table.
std::optional<int> Reader::DefaultColour(const Section* side, const Draft& draft) const
{
    const Entry* e = Key(side, QStringLiteral("color"));
    if (e == nullptr)
        return std::nullopt;
    if (draft.palette.empty())
        Refuse(e->line, QCoreApplication::translate(
                            "WifReader", "Color=%1 names a colour, but the file has no colour table.")
                            .arg(e->value));
    return static_cast<int>(
               Whole(*e, 1, static_cast<int64_t>(draft.palette.size()),
                     QCoreApplication::translate("WifReader", "The colour of [%1] must be a whole "
                                                              "number from %2 to %3, not \"%4\".")
                         .arg(side->name))) -
           1;
}

void Reader::ReadColours(Draft& draft, bool warp)
{
    const QString sideName = warp ? QStringLiteral("WARP") : QStringLiteral("WEFT");
    const Section* side = Known(sideName);
    std::vector<int>& colours = warp ? draft.warpColours : draft.weftColours;
    const size_t count = static_cast<size_t>(warp ? draft.Ends() : draft.Picks());

    const std::optional<int> given = DefaultColour(side, draft);
    colours.assign(count, given.value_or(-1));
    const Section* list = Known(sideName + QStringLiteral(" COLORS"));
    if (list != nullptr && draft.palette.empty())
        Refuse(list->line, QCoreApplication::translate(
                               "WifReader", "[%1] names colours, but the file has no colour table.")
                               .arg(list->name));
    const int64_t tableSize = static_cast<int64_t>(draft.palette.size());
    Numbered(
        list, static_cast<int64_t>(count), warp ? Counted::End : Counted::Pick,
        [&](size_t i, const Entry& e) {
            bool ok = false;
            const qlonglong n = Bare(e.value).toLongLong(&ok);
            if (!ok || n < 1 || n > tableSize)
                Refuse(
                    e.line,
                    (warp ? QCoreApplication::translate("WifReader", "The colour of end %1 is \"%2\", but "
                                                                     "the colour table has colours 1 to %3.")
                          : QCoreApplication::translate("WifReader", "The colour of pick %1 is \"%2\", but "
                                                                     "the colour table has colours 1 to %3."))
                        .arg(QString::number(i + 1), e.value, QString::number(tableSize)));
            colours[i] = static_cast<int>(n - 1);
        });
    if (std::find(colours.begin(), colours.end(), -1) != colours.end()) {
        // threads no colour is given for take the drafting books' own: a dark
        // warp over a light weft
        draft.palette.push_back(warp ? QColor(0x20, 0x20, 0x20) : QColor(0xF0, 0xF0, 0xF0));
        std::replace(colours.begin(), colours.end(), -1, static_cast<int>(draft.palette.size()) - 1);
    }
}

void Reader::ReadYarns(Draft& draft)
{
    draft.warpYarns.assign(static_cast<size_t>(draft.Ends()), -1);
    draft.weftYarns.assign(static_cast<size_t>(draft.Picks()), -1);
    const Section* table = Known(QStringLiteral("YARN TABLE"));
    if (table != nullptr) {
        int64_t highest = 0;
        for (const Entry& e : table->entries) {
            bool ok = false;
            highest = std::max<int64_t>(highest, e.key.toLongLong(&ok));
        }
        draft.yarns.assign(static_cast<size_t>(std::clamp<int64_t>(highest, 0, 9999)), DraftYarn());
        // "20/2 Mercerised Cotton, 8400": the name, then its yards per pound where given
        Numbered(table, static_cast<int64_t>(draft.yarns.size()), Counted::Yarn,
                 [&](size_t i, const Entry& e) {
                     QStringList parts = e.value.split(u',');
                     DraftYarn& y = draft.yarns[i];
                     if (parts.size() > 1) {
                         bool ok = false;
                         const qlonglong yards = parts.last().trimmed().toLongLong(&ok);
                         if (ok) {
                             if (yards <= 0 || yards > 2147483647)
                                 Refuse(e.line,
                                        QCoreApplication::translate(
                                            "WifReader", "Yarn %1 has %2 yards per pound, which cannot be.")
                                            .arg(i + 1)
                                            .arg(yards));
                             y.yardsPerPound = static_cast<int32_t>(yards);
                             parts.removeLast();
                         }
                     }
                     y.name = parts.join(u',').trimmed();
                 });
        for (bool warp : {true, false}) {
            const QString sideName = warp ? QStringLiteral("WARP") : QStringLiteral("WEFT");
            std::vector<int>& yarns = warp ? draft.warpYarns : draft.weftYarns;
            const int64_t tableSize = static_cast<int64_t>(draft.yarns.size());
            if (const Entry* e = Key(Find(sideName), QStringLiteral("yarn")))
                std::fill(yarns.begin(), yarns.end(),
                          static_cast<int>(Whole(*e, 1, tableSize,
                                                 QCoreApplication::translate(
                                                     "WifReader", "The yarn of [%1] must be a whole number "
                                                                  "from %2 to %3, not \"%4\".")
                                                     .arg(sideName))) -
                              1);
            Numbered(Known(sideName + QStringLiteral(" YARNS")), static_cast<int64_t>(yarns.size()),
                     warp ? Counted::End : Counted::Pick, [&](size_t i, const Entry& e) {
                         bool ok = false;
                         const qlonglong n = Bare(e.value).toLongLong(&ok);
                         if (!ok || n < 1 || n > tableSize)
                             Refuse(e.line,
                                    (warp ? QCoreApplication::translate(
                                                "WifReader", "The yarn of end %1 is \"%2\", but the "
                                                             "yarn table has yarns 1 to %3.")
                                          : QCoreApplication::translate(
                                                "WifReader", "The yarn of pick %1 is \"%2\", but the "
                                                             "yarn table has yarns 1 to %3."))
                                        .arg(QString::number(i + 1), e.value, QString::number(tableSize)));
                         yarns[i] = static_cast<int>(n - 1);
                     });
        }
        ReadOwnYarnTable(draft);
        return;
    }
    for (const QString& name : {QStringLiteral("WARP YARNS"), QStringLiteral("WEFT YARNS")})
        if (const Section* s = Find(name); s != nullptr && !s->entries.empty())
            Refuse(s->line, QCoreApplication::translate("WifReader",
                                                        "[%1] names yarns, but the file has no yarn table.")
                                .arg(s->name));

    // Carvolin's own yarns: one palette colour each, so every thread of that
    // colour is of that yarn. A private section another program spoilt is
    // passed over rather than refused.
    const Section* own = Find(QStringLiteral("PRIVATE CARVOLIN YARNS"));
    if (own == nullptr)
        return;
    std::map<std::pair<bool, int>, DraftYarn> found;
    std::map<std::pair<bool, int>, int> paletteOf;
    for (const Entry& e : own->entries) {
        const QStringList words = e.key.split(u' ');
        if (words.size() < 3 || (words[0] != u"warp" && words[0] != u"weft"))
            continue;
        bool ok = false;
        const int entry = words[1].toInt(&ok);
        if (!ok)
            continue;
        const std::pair<bool, int> id{words[0] == u"warp", entry};
        DraftYarn& y = found[id];
        const QString field = words.mid(2).join(u' ');
        if (field == u"palette")
            paletteOf[id] = e.value.toInt() - 1;
        else if (field == u"yarn id")
            y.yarnId = static_cast<int16_t>(std::clamp(e.value.toInt(), 0, 32767));
        else if (field == u"description")
            y.name = e.value;
        else if (field == u"color")
            y.colourName = e.value;
        else if (field == u"yield")
            y.yardsPerPound = std::max(e.value.toInt(), 0);
        else if (field == u"cost per pound")
            y.costTenThousandths = std::llround(std::clamp(e.value.toDouble(), 0.0, 1e9) * 10000);
    }
    for (const auto& [id, palette] : paletteOf) {
        if (palette < 0 || palette >= static_cast<int>(draft.palette.size()))
            continue;
        DraftYarn y = found[id];
        y.colour = draft.palette[static_cast<size_t>(palette)];
        draft.yarns.push_back(y);
        const int index = static_cast<int>(draft.yarns.size()) - 1;
        const std::vector<int>& colours = id.first ? draft.warpColours : draft.weftColours;
        std::vector<int>& yarns = id.first ? draft.warpYarns : draft.weftYarns;
        for (size_t i = 0; i < colours.size(); ++i)
            if (colours[i] == palette)
                yarns[i] = index;
    }
}

// What Carvolin adds to a yarn table it wrote: "2 Yarn Id=14". Private, so
// anything spoilt in it is passed over.
void Reader::ReadOwnYarnTable(Draft& draft) const
{
    const Section* own = Find(QStringLiteral("PRIVATE CARVOLIN YARN TABLE"));
    if (own == nullptr)
        return;
    for (const Entry& e : own->entries) {
        const qsizetype blank = e.key.indexOf(u' ');
        bool ok = false;
        const qlonglong n = e.key.left(blank).toLongLong(&ok);
        if (blank < 0 || !ok || n < 1 || n > static_cast<qlonglong>(draft.yarns.size()))
            continue;
        DraftYarn& y = draft.yarns[static_cast<size_t>(n - 1)];
        const QString field = e.key.mid(blank + 1);
        if (field == u"yarn id")
            y.yarnId = static_cast<int16_t>(std::clamp(e.value.toInt(), 0, 32767));
        else if (field == u"color")
            y.colourName = e.value;
        else if (field == u"cost")
            y.costTenThousandths = std::max<qlonglong>(e.value.toLongLong(), 0);
    }
}

// Threads per inch of a side from its spacing, the distance from one thread
// to the next.
double Reader::PerInch(const QString& sideName) const
{
    const Section* side = Find(sideName);
    const Entry* spacing = Key(side, QStringLiteral("spacing"));
    if (const Entry* thickness = Key(side, QStringLiteral("thickness")))
        Decimal(*thickness, QCoreApplication::translate(
                                "WifReader", "The thickness of [%1] must be a number above 0, not \"%2\".")
                                .arg(sideName));
    if (spacing == nullptr)
        return 0;
    double inchesPerUnit = 1 / 2.54;
    if (const Entry* units = Key(side, QStringLiteral("units"))) {
        const QString u = Bare(units->value).toString().toLower();
        if (u == u"decipoints")
            inchesPerUnit = 1.0 / 720;
        else if (u == u"inches")
            inchesPerUnit = 1;
        else if (u != u"centimeters" && u != u"centimetres")
            Refuse(units->line,
                   QCoreApplication::translate("WifReader",
                                               "Units must be Decipoints, Inches or Centimeters, not \"%1\".")
                       .arg(units->value));
    }
    const double perInch =
        1 / (Decimal(*spacing, QCoreApplication::translate(
                                   "WifReader", "The spacing of [%1] must be a number above 0, not \"%2\".")
                                   .arg(sideName)) *
             inchesPerUnit);
    // no cloth is that fine: a spacing this small is a slip, and would
    // ask the drawdown for more threads than a picture has pixels
    if (!(perInch <= MostThreadsPerInch))
        Refuse(
            spacing->line,
            QCoreApplication::translate(
                "WifReader", "The spacing of [%1] is too small: \"%2\" makes more than %3 threads an inch.")
                .arg(sideName, spacing->value, QString::number(MostThreadsPerInch)));
    return perInch;
}

Draft Reader::Read()
{
    if (Find(QStringLiteral("WIF")) == nullptr)
        Refuse(0,
               QCoreApplication::translate("WifReader", "This is not a WIF file: it has no [WIF] section."));
    Draft draft;
    if (const Entry* title = Key(Find(QStringLiteral("TEXT")), QStringLiteral("title")))
        draft.title = title->value;

    const Section* weaving = Known(QStringLiteral("WEAVING"));
    if (weaving == nullptr)
        Refuse(0, QCoreApplication::translate(
                      "WifReader", "The file has no [WEAVING] section, so the loom's shafts are not known."));
    const Entry* shafts = Key(weaving, QStringLiteral("shafts"));
    if (shafts == nullptr)
        Refuse(weaving->line, QCoreApplication::translate(
                                  "WifReader", "[WEAVING] does not say how many shafts the loom has."));
    draft.shafts = static_cast<int>(
        Whole(*shafts, 1, MostDraftShafts,
              QCoreApplication::translate(
                  "WifReader", "The number of shafts must be a whole number from %1 to %2, not \"%3\".")));
    if (const Entry* rising = Key(weaving, QStringLiteral("rising shed")))
        draft.risingShed = Truth(*rising);

    const Section* treadling = Known(QStringLiteral("TREADLING"));
    const Section* liftplan = Known(QStringLiteral("LIFTPLAN"));
    const Section* tieUp = Known(QStringLiteral("TIEUP"));
    if (Known(QStringLiteral("THREADING")) == nullptr)
        Refuse(0, QCoreApplication::translate("WifReader", "The file has no [THREADING] section."));
    if (treadling == nullptr && liftplan == nullptr)
        Refuse(0, QCoreApplication::translate(
                      "WifReader", "The file has neither a [TREADLING] nor a [LIFTPLAN] section."));
    draft.liftplan = treadling == nullptr || (tieUp == nullptr && liftplan != nullptr);
    if (!draft.liftplan) {
        const Entry* treadles = Key(weaving, QStringLiteral("treadles"));
        if (treadles == nullptr)
            Refuse(weaving->line, QCoreApplication::translate(
                                      "WifReader", "[WEAVING] does not say how many treadles the loom has."));
        draft.treadles = static_cast<int>(Whole(
            *treadles, 1, MostDraftTreadles,
            QCoreApplication::translate(
                "WifReader", "The number of treadles must be a whole number from %1 to %2, not \"%3\".")));
    }

    const int64_t ends = Threads(true, {QStringLiteral("THREADING"), QStringLiteral("WARP COLORS")});
    const int64_t picks =
        Threads(false, {draft.liftplan ? QStringLiteral("LIFTPLAN") : QStringLiteral("TREADLING"),
                        QStringLiteral("WEFT COLORS")});
    if (ends == 0)
        Refuse(0, QCoreApplication::translate("WifReader", "The draft has no warp ends."));
    if (picks == 0)
        Refuse(0, QCoreApplication::translate("WifReader", "The draft has no weft picks."));

    draft.threading.assign(static_cast<size_t>(ends), 0);
    Numbered(Find(QStringLiteral("THREADING")), ends, Counted::End, [&](size_t i, const Entry& e) {
        draft.threading[i] = Set(Numbers(e, Lifts::Threading, i, draft.shafts));
    });
    if (draft.liftplan) {
        draft.lifts.assign(static_cast<size_t>(picks), 0);
        Numbered(liftplan, picks, Counted::Pick, [&](size_t i, const Entry& e) {
            draft.lifts[i] = Set(Numbers(e, Lifts::Liftplan, i, draft.shafts));
        });
    } else {
        draft.tieUp.assign(static_cast<size_t>(draft.treadles), 0);
        Numbered(tieUp, draft.treadles, Counted::Treadle, [&](size_t i, const Entry& e) {
            draft.tieUp[i] = Set(Numbers(e, Lifts::TieUp, i, draft.shafts));
        });
        draft.treadling.assign(static_cast<size_t>(picks), 0);
        Numbered(treadling, picks, Counted::Pick, [&](size_t i, const Entry& e) {
            draft.treadling[i] = Set(Numbers(e, Lifts::Treadling, i, draft.treadles));
        });
    }

    ReadPalette(draft);
    ReadColours(draft, true);
    ReadColours(draft, false);
    ReadYarns(draft);
    draft.endsPerInch = PerInch(QStringLiteral("WARP"));
    draft.picksPerInch = PerInch(QStringLiteral("WEFT"));
    return draft;
}

} // namespace

WifReadResult ReadWif(QByteArrayView bytes)
{
    try {
        return {Reader(Split(Decode(bytes))).Read(), {}};
    } catch (const Refused& refused) {
        return {std::nullopt, refused.problem};
    }
}

} // namespace carvolin
