// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvFormat.h"

#include "file/Cp1252.h"

#include <QStringDecoder>

#include <csv.h>

namespace carvolin {

namespace {

const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

struct Collector {
    QList<QStringList> rows;
    QStringList current;
};

void OnField(void* field, size_t length, void* data)
{
    auto* c = static_cast<Collector*>(data);
    c->current.append(QString::fromUtf8(static_cast<const char*>(field), static_cast<qsizetype>(length)));
}

void OnRecordEnd(int, void* data)
{
    auto* c = static_cast<Collector*>(data);
    c->rows.append(std::move(c->current));
    c->current = QStringList();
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

    csv_parser parser;
    if (csv_init(&parser, 0) != 0) {
        if (error)
            *error = QStringLiteral("The CSV reader could not start.");
        return std::nullopt;
    }
    Collector collector;
    const size_t parsed = csv_parse(&parser, utf8.constData(), static_cast<size_t>(utf8.size()), OnField,
                                    OnRecordEnd, &collector);
    const bool ok = parsed == static_cast<size_t>(utf8.size()) &&
                    csv_fini(&parser, OnField, OnRecordEnd, &collector) == 0;
    if (!ok && error)
        *error = QString::fromUtf8(csv_strerror(csv_error(&parser)));
    csv_free(&parser);
    if (!ok)
        return std::nullopt;
    result.rows = std::move(collector.rows);
    return result;
}

QByteArray WriteCsvRecords(const QList<QStringList>& rows)
{
    QByteArray out = Utf8Bom;
    QByteArray quoted;
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += ',';
            const QByteArray field = row[i].toUtf8();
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
