// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvFormat.h"

#include "common/Cp1252.h"
#include "common/NumberText.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <csv.h>

namespace carvolin {

namespace {

const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// The lines of the text, each with its ending: a line feed, a carriage
// return and line feed, or a carriage return alone (all three end a record).
struct TextLine {
    qsizetype start = 0;
    qsizetype length = 0;
    bool blank = true; // nothing but blanks, tabs and the ending: a line the reader skips
};

QList<TextLine> SplitLines(const QByteArray& text)
{
    QList<TextLine> lines;
    TextLine line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        const bool ends = ch == '\n' || (ch == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
        if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n')
            line.blank = false;
        if (ends) {
            line.length = i + 1 - line.start;
            lines.append(line);
            line = TextLine{i + 1, 0, true};
        }
    }
    if (line.start < text.size()) {
        line.length = text.size() - line.start;
        lines.append(line);
    }
    return lines;
}

// The parser is fed one line at a time, so that each field and record can
// be put to the line it came from: the line of a record (or field) is the
// first line with something on it after the end of the one before.
struct Collector {
    const QList<TextLine>* lines = nullptr;
    QList<QStringList> rows;
    QList<int> rowLines;
    QStringList current;
    int line = 0;         // index of the line being fed
    int lastEndLine = -1; // index of the line where the last field or record ended
    bool lastEndedRecord = true;

    // 1-based number of the line where whatever follows the last end begins
    int NextStartLine() const
    {
        if (!lastEndedRecord)
            return lastEndLine + 1;
        int i = lastEndLine + 1;
        while (i < lines->size() && (*lines)[i].blank)
            ++i;
        return i + 1;
    }
};

void OnField(void* field, size_t length, void* data)
{
    auto* c = static_cast<Collector*>(data);
    if (c->current.isEmpty())
        c->rowLines.append(c->NextStartLine());
    // a field may begin with a byte-order mark of its own, which is text
    // here: QString::fromUtf8 would drop it
    QStringDecoder decode(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    c->current.append(
        decode(QByteArrayView(static_cast<const char*>(field), static_cast<qsizetype>(length))));
    c->lastEndLine = c->line;
    c->lastEndedRecord = false;
}

void OnRecordEnd(int, void* data)
{
    auto* c = static_cast<Collector*>(data);
    c->rows.append(std::move(c->current));
    c->current = QStringList();
    c->lastEndLine = c->line;
    c->lastEndedRecord = true;
}

// A field that a spreadsheet would run as a formula starts with one of
// these. Such fields are written behind an apostrophe, which spreadsheets
// take as "text follows" and do not show.
bool StartsLikeAFormula(QStringView field)
{
    qsizetype i = 0;
    while (i < field.size() && field[i] == u'\'')
        ++i;
    if (i == field.size())
        return false;
    const QChar ch = field[i];
    return ch == u'=' || ch == u'+' || ch == u'-' || ch == u'@' || ch == u'\t' || ch == u'\r';
}

// Written behind an apostrophe: a field starting like a formula, and one
// that starts with apostrophes before such a character, so that reading
// takes exactly one apostrophe off and every field comes back as it was.
// A plain number such as -4 is not a formula and stays as it is, so that
// spreadsheets still read it as a number.
bool NeedsApostrophe(const QString& field)
{
    return StartsLikeAFormula(field) && (field.startsWith(u'\'') || !StrictNumber(field));
}

bool NeedsQuotes(const QByteArray& field)
{
    if (field.isEmpty())
        return false;
    if (field.front() == ' ' || field.back() == ' ' || field.front() == '\t' || field.back() == '\t')
        return true;
    for (const char ch : field) {
        if (ch == ',' || ch == '"' || ch == '\r' || ch == '\n')
            return true;
    }
    return false;
}

} // namespace

std::optional<CsvRecords> ReadCsvRecords(QByteArrayView bytes, QString* error)
{
    CsvRecords result;
    QByteArrayView body = bytes;
    QByteArray utf8;
    if (body.startsWith(Utf8Bom)) {
        body = body.sliced(Utf8Bom.size());
        utf8 = body.toByteArray();
    } else {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder(body);
        if (decoder.hasError()) {
            // not UTF-8: the single-byte code page of Windows spreadsheets
            result.encoding = TextEncoding::Windows1252;
            text = DecodeCp1252(body);
            utf8 = text.toUtf8();
        } else {
            utf8 = body.toByteArray();
        }
    }

    // Strict: a quote inside a field that is not quoted, or text after the
    // closing quote of one, is an error rather than a guess, and so is a
    // quote never closed, which would otherwise run the rest of the file
    // into one field.
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        if (error)
            *error = QCoreApplication::translate("CsvFormat", "The CSV reader could not start.");
        return std::nullopt;
    }
    const QList<TextLine> lines = SplitLines(utf8);
    Collector collector;
    collector.lines = &lines;
    QString problem;
    for (; collector.line < lines.size(); ++collector.line) {
        const TextLine& line = lines[collector.line];
        const size_t length = static_cast<size_t>(line.length);
        if (csv_parse(&parser, utf8.constData() + line.start, length, OnField, OnRecordEnd, &collector) !=
            length) {
            problem =
                csv_error(&parser) == CSV_EPARSE
                    ? QCoreApplication::translate(
                          "CsvFormat", "Line %1 Has A Quote Out Of Place. A Field With A Quote In It "
                                       "Must Be Wholly In Quotes, With Each Quote Inside Written Twice.")
                          .arg(collector.line + 1)
                    : QString::fromUtf8(csv_strerror(csv_error(&parser)));
            break;
        }
    }
    if (problem.isEmpty() && csv_fini(&parser, OnField, OnRecordEnd, &collector) != 0) {
        problem =
            csv_error(&parser) == CSV_EPARSE
                ? QCoreApplication::translate("CsvFormat", "The Quote Opened On Line %1 Is Never Closed.")
                      .arg(collector.NextStartLine())
                : QString::fromUtf8(csv_strerror(csv_error(&parser)));
    }
    csv_free(&parser);
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return std::nullopt;
    }
    for (QStringList& row : collector.rows) {
        for (QString& field : row) {
            if (field.startsWith(u'\'') && StartsLikeAFormula(field))
                field.remove(0, 1);
        }
    }
    result.rows = std::move(collector.rows);
    result.lines = std::move(collector.rowLines);
    return result;
}

QByteArray WriteCsvRecords(const QList<QStringList>& rows)
{
    QByteArray out = Utf8Bom;
    QByteArray quoted;
    for (const QStringList& row : rows) {
        // a row of one empty field would be an empty line, which reading skips
        if (row.size() == 1 && row.front().isEmpty()) {
            out += "\"\"\r\n";
            continue;
        }
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += ',';
            const QByteArray field =
                NeedsApostrophe(row[i]) ? QByteArray('\'' + row[i].toUtf8()) : row[i].toUtf8();
            if (!NeedsQuotes(field)) {
                out += field;
                continue;
            }
            // at most two bytes per byte plus the two quotes
            quoted.resize(field.size() * 2 + 2);
            const size_t written = csv_write(quoted.data(), static_cast<size_t>(quoted.size()),
                                             field.constData(), static_cast<size_t>(field.size()));
            out.append(quoted.constData(), static_cast<qsizetype>(written));
        }
        out += "\r\n";
    }
    return out;
}

} // namespace carvolin
