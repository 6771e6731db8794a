// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace carvolin {

// Comma-separated files as spreadsheets read and write them: quoted fields
// may hold commas, quotes and line breaks. libcsv does the parsing and the
// quoting.

enum class TextEncoding { Utf8, Windows1252 };

struct CsvRecords {
    QList<QStringList> rows; // every record of the file, the header first
    TextEncoding encoding = TextEncoding::Utf8;
};

// Reads the bytes of a file. A byte-order mark is dropped; text that is valid
// UTF-8 is read as UTF-8, anything else as Windows-1252 (what older Windows
// spreadsheets write). Lines with nothing on them are skipped. Empty with a
// message when the parser gives up.
std::optional<CsvRecords> ReadCsvRecords(QByteArrayView bytes, QString* error);

// The bytes of a file: a UTF-8 byte-order mark, so spreadsheets show accents
// rightly, then one line per row ended by CR LF. A field is quoted only where
// it needs it (a comma, a quote, a line break, or blanks at either end).
QByteArray WriteCsvRecords(const QList<QStringList>& rows);

} // namespace carvolin
