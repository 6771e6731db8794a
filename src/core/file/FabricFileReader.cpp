// SPDX-License-Identifier: GPL-3.0-or-later
#include "FabricFileReader.h"

#include "common/Cp1252.h"
#include "common/NumberText.h"
#include "design/DesignWorkspace.h"
#include "file/FabricFileLabels.h"
#include "file/TextBlanks.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace carvolin {

namespace ff = fabricfile;

namespace {

// Lines end in CR LF as written, but files passed through other systems end
// them in LF or CR alone; all three read the same. A last line without an
// end still counts.
QStringList SplitLines(QByteArrayView bytes)
{
    QStringList lines;
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines << DecodeCp1252(bytes.sliced(start, i - start));
        i += (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < n)
        lines << DecodeCp1252(bytes.sliced(start));
    return lines;
}

// The label runs up to and including the first colon, blanks trimmed; the
// value is what follows, less one blank right after the colon. A line
// without a colon has an empty label and matches nothing.
struct LabelValue {
    QString label;
    QString value;
};

LabelValue SplitLabel(QStringView line)
{
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0)
        return {};
    QStringView value = line.mid(colon + 1);
    if (value.startsWith(u' '))
        value = value.mid(1);
    return {ff::TrimBlanks(line.left(colon + 1)), value.toString()};
}

// The largest double that still rounds to a finite single: 2^128 - 2^103.
constexpr double kSingleLimit = 0x1.ffffffp127;

bool FitsSingle(double value)
{
    return std::fabs(value) < kSingleLimit; // false for infinities too
}

// Adds to a running total in double and stores the sum as a single.
bool AddInto(float& total, double value)
{
    const double sum = static_cast<double>(total) + value;
    if (!FitsSingle(sum))
        return false;
    total = Single(sum);
    return true;
}

// A value as quoted in a message: trimmed and cut short.
QString Quoted(const QString& value)
{
    const QString v = value.trimmed();
    return QStringLiteral("\"") + (v.size() > 40 ? v.left(40) + QStringLiteral("...") : v) +
           QStringLiteral("\"");
}

// The header lines that carry the design's figures.
bool IsHeaderLabel(const QString& label)
{
    for (const QLatin1String known : {ff::ReedWidth, ff::PatternRepeat, ff::PicksPerInch, ff::WarpRepeat,
                                      ff::NumberOfWarpRepeats, ff::WarpEnds, ff::WarpLength, ff::WarpWaste})
        if (label == known)
            return true;
    return false;
}

enum class Section { Weft, Warp };

// The figures of a yarn's record a message may name.
enum class RecordField { YarnId, Yield, Shots, Weight, Cost, RepeatEnds };

// "the yield of weft yarn 3": the field of one yarn, as a message names it.
QString FieldPhrase(RecordField field, Section s, int entry)
{
    const bool weft = s == Section::Weft;
    QString phrase;
    switch (field) {
    case RecordField::YarnId:
        phrase = weft ? QCoreApplication::translate("FabricFileReader", "the yarn ID of weft yarn %1")
                      : QCoreApplication::translate("FabricFileReader", "the yarn ID of warp yarn %1");
        break;
    case RecordField::Yield:
        phrase = weft ? QCoreApplication::translate("FabricFileReader", "the yield of weft yarn %1")
                      : QCoreApplication::translate("FabricFileReader", "the yield of warp yarn %1");
        break;
    case RecordField::Shots:
        phrase = weft ? QCoreApplication::translate("FabricFileReader", "the shots of weft yarn %1")
                      : QCoreApplication::translate("FabricFileReader", "the shots of warp yarn %1");
        break;
    case RecordField::Weight:
        phrase = weft ? QCoreApplication::translate("FabricFileReader", "the weight of weft yarn %1")
                      : QCoreApplication::translate("FabricFileReader", "the weight of warp yarn %1");
        break;
    case RecordField::Cost:
        phrase = weft ? QCoreApplication::translate("FabricFileReader", "the cost of weft yarn %1")
                      : QCoreApplication::translate("FabricFileReader", "the cost of warp yarn %1");
        break;
    case RecordField::RepeatEnds:
        phrase = weft ? QCoreApplication::translate("FabricFileReader", "the repeat ends of weft yarn %1")
                      : QCoreApplication::translate("FabricFileReader", "the repeat ends of warp yarn %1");
        break;
    }
    return phrase.arg(entry);
}

// "The file ends inside weft yarn 2: line 5 announces 3 weft yarns of 8
// lines each.", with %1 the yarn, %2 the line, %n the count, %3 the lines.
QString EndsInsideYarn(bool weft, int count)
{
    if (weft)
        return QCoreApplication::translate(
            "FabricFileReader",
            "The file ends inside weft yarn %1: line %2 announces %n weft yarns of %3 lines each.", nullptr,
            count);
    return QCoreApplication::translate(
        "FabricFileReader",
        "The file ends inside warp yarn %1: line %2 announces %n warp yarns of %3 lines each.", nullptr,
        count);
}

class Reader {
public:
    Reader(QByteArrayView bytes, const FabricDesign& current, const QString& path)
        : m_lines(SplitLines(bytes)), m_path(path)
    {
        m_result.design = current;
        ResetDesign(m_result.design);
    }

    FabricReadResult Run();

private:
    // A record line's place, for the messages.
    struct Where {
        Section section;
        int entry;
        int line;
    };

    bool Fail(int line, const QString& reason)
    {
        m_result.problem = FabricFileProblem{m_path, line, reason};
        return false;
    }

    bool ReadHeader(const LabelValue& lv, int line);
    bool HeaderHoldsNumber(const LabelValue& lv, int line);
    bool StoreHeader(float& into, bool* seen, const QString& value, const QString& what, int line);
    bool ReadSection(Section section, int markerLine);
    bool ReadRecordLine(const QString& text, const Where& where);
    template <typename Entry> bool ReadField(Entry& entry, const LabelValue& lv, const Where& where);
    std::optional<double> RecordNumber(const LabelValue& lv, RecordField field, const Where& where);
    template <typename Int, typename Convert>
    bool StoreWhole(Int& into, Convert convert, const LabelValue& lv, RecordField field, const Where& where);
    bool StoreSingle(float& into, const LabelValue& lv, RecordField field, const Where& where);
    bool RebuildTotals(Section section, int line);

    QStringList m_lines;
    qsizetype m_next = 0;
    QString m_path;
    FabricReadResult m_result;
    bool m_labelSeen = false; // any line that only a fabric data file has
};

FabricReadResult Reader::Run()
{
    while (m_next < m_lines.size()) {
        const int line = static_cast<int>(m_next + 1);
        const QString text = m_lines[m_next++];
        const LabelValue lv = SplitLabel(text);
        // the saved file's own path may hold any words; it never opens a section
        const bool fileName = lv.label == ff::FileName;
        if (fileName || IsHeaderLabel(lv.label))
            m_labelSeen = true;
        if (!fileName && text.contains(ff::StartWeft)) {
            m_labelSeen = true;
            if (!ReadSection(Section::Weft, line))
                return m_result;
        }
        if (!fileName && text.contains(ff::StartWarp)) {
            m_labelSeen = true;
            if (!ReadSection(Section::Warp, line))
                return m_result;
        }
        if (!ReadHeader(lv, line))
            return m_result;
    }
    // A note, a spreadsheet or any other file picked by mistake would read
    // as an empty design and quietly take the place of the one on show.
    if (!m_labelSeen) {
        // a weaving draft is the file weavers most often pick here instead
        // of a design: say where drafts are read
        const bool draft = std::any_of(m_lines.begin(), m_lines.end(), [](const QString& l) {
            return l.trimmed().compare(QStringLiteral("[WIF]"), Qt::CaseInsensitive) == 0;
        });
        const QString name = QFileInfo(m_path).fileName();
        Fail(0, (draft ? QCoreApplication::translate(
                             "FabricFileReader",
                             "%1 Is A WIF Draft, Not A Fabric Design - Use File > Import WIF To Read It")
                       : QCoreApplication::translate("FabricFileReader", "%1 Is Not A Fabric Design"))
                    .arg(name));
    }
    return m_result;
}

bool Reader::HeaderHoldsNumber(const LabelValue& lv, int line)
{
    // "12 in" reads as 12, but a value with no figure in front would read
    // as 0 without a word
    if (BeginsWithNumber(lv.value))
        return true;
    //: %1 is the label the file gives the figure, as "Reed Width"
    return Fail(
        line, QCoreApplication::translate("FabricFileReader", "%1 Is Not A Number").arg(lv.label.chopped(1)));
}

bool Reader::StoreHeader(float& into, bool* seen, const QString& value, const QString& what, int line)
{
    const double v = NumericValue(value);
    if (!FitsSingle(v))
        return Fail(
            line,
            //: %2 names the figure, as "the reed width"
            QCoreApplication::translate(
                "FabricFileReader", "The value %1 given for %2 is out of the range this program can hold.")
                .arg(Quoted(value), what));
    into = Single(v);
    if (seen)
        *seen = true;
    return true;
}

bool Reader::ReadHeader(const LabelValue& lv, int line)
{
    FabricDesign& d = m_result.design;
    FabricHeadersRead& h = m_result.headers;
    const QString& label = lv.label;
    if (IsHeaderLabel(label) && !HeaderHoldsNumber(lv, line))
        return false;
    if (label == ff::ReedWidth)
        return StoreHeader(d.ReedWidth, &h.ReedWidth, lv.value,
                           QCoreApplication::translate("FabricFileReader", "the reed width"), line);
    if (label == ff::PicksPerInch)
        return StoreHeader(d.PicksPerInch, &h.PicksPerInch, lv.value,
                           QCoreApplication::translate("FabricFileReader", "the picks per inch"), line);
    if (label == ff::PatternRepeat)
        return StoreHeader(d.WeftPatternRepeat, &h.PatternRepeat, lv.value,
                           QCoreApplication::translate("FabricFileReader", "the weft pattern repeat"), line);
    if (label == ff::WarpRepeat)
        return StoreHeader(d.WarpPatternRepeat, nullptr, lv.value,
                           QCoreApplication::translate("FabricFileReader", "the warp pattern repeat"), line);
    if (label == ff::WarpEnds)
        return StoreHeader(d.WarpEnds, nullptr, lv.value,
                           QCoreApplication::translate("FabricFileReader", "the number of warp ends"), line);
    if (label == ff::WarpLength)
        return StoreHeader(d.WarpLength, &h.WarpLength, lv.value,
                           QCoreApplication::translate("FabricFileReader", "the warp length"), line);
    if (label == ff::WarpWaste)
        return StoreHeader(d.WarpWaste, &h.WarpWaste, lv.value,
                           QCoreApplication::translate("FabricFileReader", "the warp waste"), line);
    if (label == ff::NumberOfWarpRepeats) {
        const auto repeats = ToInt16(NumericValue(lv.value));
        if (!repeats)
            return Fail(line,
                        QCoreApplication::translate(
                            "FabricFileReader",
                            "The value %1 given for the number of warp repeats is out of the range this "
                            "program can hold (-32768 to 32767).")
                            .arg(Quoted(lv.value)));
        d.WarpRepeats = *repeats;
    }
    return true;
}

bool Reader::ReadSection(Section section, int markerLine)
{
    const bool weft = section == Section::Weft;
    if (m_next >= m_lines.size())
        return Fail(
            markerLine,
            weft ? QCoreApplication::translate("FabricFileReader",
                                               "The file ends where the number of weft yarns should follow.")
                 : QCoreApplication::translate(
                       "FabricFileReader", "The file ends where the number of warp yarns should follow."));

    // the count line is taken whatever its label
    const int countLine = static_cast<int>(m_next + 1);
    const QString countText = m_lines[m_next++];
    const qsizetype colon = countText.indexOf(u':');
    const QString announced = colon < 0 ? QString() : countText.mid(colon + 1);
    const double value = NumericValue(announced);
    int count = 0;
    if (const auto c = ToInt16(value))
        count = std::max<int>(*c, 0); // a count below 0 reads no yarns
    else if (value > 0)
        count = MaxYarns + 1;
    if (count > MaxYarns)
        return Fail(countLine,
                    (weft ? QCoreApplication::translate(
                                "FabricFileReader",
                                "The file announces %1 weft yarns, but a fabric holds at most %2.")
                          : QCoreApplication::translate(
                                "FabricFileReader",
                                "The file announces %1 warp yarns, but a fabric holds at most %2."))
                        .arg(PlainText(std::nearbyint(value)))
                        .arg(MaxYarns));

    const int recordLines = section == Section::Weft ? ff::WeftRecordLines : ff::WarpRecordLines;
    for (int n = 1; n <= count; ++n) {
        if (m_lines.size() - m_next < recordLines)
            return Fail(static_cast<int>(m_lines.size()),
                        EndsInsideYarn(weft, count).arg(n).arg(countLine).arg(recordLines));
        for (int k = 0; k < recordLines; ++k) {
            const Where where{section, n, static_cast<int>(m_next + 1)};
            if (!ReadRecordLine(m_lines[m_next++], where))
                return false;
        }
    }
    if (section == Section::Weft)
        m_result.design.WeftYarnCount = static_cast<int16_t>(count);
    else
        m_result.design.WarpYarnCount = static_cast<int16_t>(count);
    return RebuildTotals(section, static_cast<int>(m_next));
}

bool Reader::ReadRecordLine(const QString& text, const Where& where)
{
    // record labels match in any case, and the texts stored come out in lower case
    const LabelValue lv = SplitLabel(ff::TrimBlanks(text.toLower()));
    if (where.section == Section::Weft)
        return ReadField(m_result.design.Weft(where.entry), lv, where);
    return ReadField(m_result.design.Warp(where.entry), lv, where);
}

std::optional<double> Reader::RecordNumber(const LabelValue& lv, RecordField field, const Where& where)
{
    const auto v = StrictNumber(lv.value);
    if (!v)
        //: %2 names the figure, as "the yield of weft yarn 3"
        Fail(where.line,
             QCoreApplication::translate("FabricFileReader", "The value %1 given for %2 is not a number.")
                 .arg(Quoted(lv.value), FieldPhrase(field, where.section, where.entry)));
    return v;
}

template <typename Int, typename Convert>
bool Reader::StoreWhole(Int& into, Convert convert, const LabelValue& lv, RecordField field,
                        const Where& where)
{
    const auto v = RecordNumber(lv, field, where);
    if (!v)
        return false;
    const auto whole = convert(*v);
    if (!whole)
        return Fail(where.line,
                    QCoreApplication::translate(
                        "FabricFileReader",
                        "The value %1 given for %2 is out of the range this program can hold (%3 to %4).")
                        .arg(Quoted(lv.value), FieldPhrase(field, where.section, where.entry))
                        .arg(std::numeric_limits<Int>::min())
                        .arg(std::numeric_limits<Int>::max()));
    into = *whole;
    return true;
}

bool Reader::StoreSingle(float& into, const LabelValue& lv, RecordField field, const Where& where)
{
    const auto v = RecordNumber(lv, field, where);
    if (!v)
        return false;
    if (!FitsSingle(*v))
        return Fail(where.line, QCoreApplication::translate(
                                    "FabricFileReader",
                                    "The value %1 given for %2 is out of the range this program can hold.")
                                    .arg(Quoted(lv.value), FieldPhrase(field, where.section, where.entry)));
    into = Single(*v);
    return true;
}

template <typename Entry>

bool Reader::ReadField(Entry& entry, const LabelValue& lv, const Where& where)
{
    const QString& key = lv.label;
    if (key == ff::DescriptionKey) {
        entry.Description = lv.value;
        return true;
    }
    if (key == ff::ColorKey) {
        entry.Color = lv.value;
        return true;
    }
    if (key == ff::YarnIdKey)
        return StoreWhole(entry.YarnId, ToInt16, lv, RecordField::YarnId, where);
    if (key == ff::YieldKey)
        return StoreWhole(entry.Yield, ToInt32, lv, RecordField::Yield, where);
    if (key == ff::ShotsKey)
        return StoreWhole(entry.Shots, ToInt16, lv, RecordField::Shots, where);
    if (key == ff::WeightKey)
        return StoreSingle(entry.Weight, lv, RecordField::Weight, where);
    if (key == ff::CostKey)
        return StoreSingle(entry.Cost, lv, RecordField::Cost, where);
    if constexpr (std::is_same_v<Entry, WarpYarnEntry>) {
        if (key == ff::RepeatEndsKey)
            return StoreWhole(entry.RepeatEnds, ToInt16, lv, RecordField::RepeatEnds, where);
    }
    // the record's number line and any line it does not know
    return true;
}

// The totals are the sums of the entries as they stand once the section is
// read, so a label met twice in a record, or one missing from it, cannot
// leave a total that disagrees with its entries.
bool Reader::RebuildTotals(Section section, int line)
{
    FabricDesign& d = m_result.design;
    if (section == Section::Weft) {
        float shots = 0, weight = 0, cost = 0;
        for (int i = 1; i <= d.WeftYarnCount; ++i) {
            const WeftYarnEntry& e = d.Weft(i);
            if (!AddInto(shots, e.Shots) || !AddInto(weight, e.Weight) || !AddInto(cost, e.Cost))
                return Fail(
                    line,
                    QCoreApplication::translate(
                        "FabricFileReader",
                        "The weights or costs of the weft yarns add up to more than this program can hold."));
        }
        d.WeftShotsTotal = shots;
        d.WeftWeightTotal = weight;
        d.WeftCostTotal = cost;
        return true;
    }
    float ends = 0, weight = 0, cost = 0;
    int repeatEnds = 0;
    for (int i = 1; i <= d.WarpYarnCount; ++i) {
        const WarpYarnEntry& e = d.Warp(i);
        if (!AddInto(ends, e.Shots) || !AddInto(weight, e.Weight) || !AddInto(cost, e.Cost))
            return Fail(
                line,
                QCoreApplication::translate(
                    "FabricFileReader",
                    "The weights or costs of the warp yarns add up to more than this program can hold."));
        repeatEnds += e.RepeatEnds;
    }
    const auto used = ToInt16(repeatEnds);
    if (!used)
        return Fail(
            line,
            QCoreApplication::translate(
                "FabricFileReader",
                "The repeat ends of the warp yarns add up to %1, more than this program can hold (32767).")
                .arg(repeatEnds));
    d.WarpEndsTotal = ends;
    d.WarpWeightTotal = weight;
    d.WarpCostTotal = cost;
    d.RepeatEndsUsed = *used;
    return true;
}

QString NotOrdinaryFile()
{
    return QCoreApplication::translate(
        "FabricFileReader",
        "It is not an ordinary file (a device or a pipe, perhaps), so it cannot be a fabric data file.");
}

} // namespace

FabricReadResult ParseFabricData(QByteArrayView bytes, const FabricDesign& current, const QString& path)
{
    return Reader(bytes, current, path).Run();
}

FabricReadResult ReadFabricFile(const QString& path, const FabricDesign& current)
{
    const auto failed = [&](const QString& reason) {
        FabricReadResult r;
        r.design = current;
        r.problem = FabricFileProblem{path, 0, reason};
        return r;
    };
    const QFileInfo info(path);
    if (info.isDir())
        return failed(QCoreApplication::translate("FabricFileReader", "It is a folder, not a file."));
    // A device or a pipe never ends, and opening a pipe waits for a writer:
    // only an ordinary file is opened at all.
    if (info.exists() && !info.isFile())
        return failed(NotOrdinaryFile());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QCoreApplication::translate("FabricFileReader", "The file could not be opened (%1).")
                          .arg(file.errorString()));
    if (file.isSequential())
        return failed(NotOrdinaryFile());
    // a design of 60 yarns takes a few kilobytes; a file far larger is some
    // other file picked by mistake, and reading it whole could exhaust memory
    if (file.size() > MaxFabricFileBytes)
        return failed(QCoreApplication::translate("FabricFileReader",
                                                  "At %1 bytes it is far too large to be a fabric data file.")
                          .arg(file.size()));
    // never more than one byte past the limit, even if the file grows meanwhile
    const QByteArray bytes = file.read(MaxFabricFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return failed(QCoreApplication::translate("FabricFileReader", "The file could not be read (%1).")
                          .arg(file.errorString()));
    if (bytes.size() > MaxFabricFileBytes)
        return failed(
            QCoreApplication::translate("FabricFileReader",
                                        "At more than %1 bytes it is far too large to be a fabric data file.")
                .arg(MaxFabricFileBytes));
    return ParseFabricData(bytes, current, path);
}

} // namespace carvolin
