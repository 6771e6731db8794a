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
// quoting, and it is the one CSV reader of the program.
//
// A field that starts like a spreadsheet formula (=, +, -, @, a tab or a
// carriage return) is written behind an apostrophe, so that opening the file
// in a spreadsheet shows the text instead of running it; reading takes that
// one apostrophe off again, so a written field reads back exactly.

enum class TextEncoding { Utf8, Windows1252 };

struct CsvRecords {
    QList<QStringList> rows; // every record of the file, the header first
    QList<int> lines;        // the line of the file (from 1) where each record starts
    TextEncoding encoding = TextEncoding::Utf8;
};

// Reads the bytes of a file. A byte-order mark is dropped; text that is valid
// UTF-8 is read as UTF-8, anything else as Windows-1252 (what older Windows
// spreadsheets write). Lines with nothing on them are skipped. The reading
// is strict: a quote out of place, or one never closed, refuses the whole
// text, and the message names the line; nothing is guessed.
std::optional<CsvRecords> ReadCsvRecords(QByteArrayView bytes, QString* error);

// The bytes of a file: a UTF-8 byte-order mark, so spreadsheets show accents
// rightly, then one line per row ended by CR LF. A field is quoted only where
// it needs it (a comma, a quote, a line break, or blanks at either end).
// A field that starts like a formula gets its apostrophe.
QByteArray WriteCsvRecords(const QList<QStringList>& rows);

} // namespace carvolin
