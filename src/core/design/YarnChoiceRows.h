// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Currency.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace carvolin {

// What the weft and warp pick lists take of each yarn of the bank. The
// lists are made here, in the design; the rows come from the yarn bank
// (core/yarndb), which is the only code that reads the database.

// One yarn, its numbers already read: nullopt is a value that is not a
// number. A missing text is empty and a missing yield 0; the texts are good
// only for the call they are handed to.
struct YarnChoiceRow {
    std::optional<double> id;
    std::optional<double> yield;
    std::optional<Currency> cost;
    QStringView name;
    QStringView fiber;
    QStringView color;
};

// Takes the yarns one at a time, in the order the bank gives them.
class YarnChoiceRowSink {
public:
    virtual void Add(const YarnChoiceRow& row) = 0;

protected:
    ~YarnChoiceRowSink() = default;
};

// How a SQLite file is read: the engine's own calls, or Qt SQL's general
// values as every other database is read (both give the same rows).
enum class YarnChoiceReading { Fastest, ThroughQtSql };

// Hands every row of the Yarns table at path to sink, in the order the
// database returns them; false, handing none, when there is no bank to
// read (no path, a file in use by another program, no connection). No
// table gives no rows; a read cut short by damage gives the rows read
// before it, and the bank is noted as damaged. The yarn bank supplies it.
bool ReadYarnChoiceRows(const QString& path, YarnChoiceReading how, YarnChoiceRowSink& sink);

} // namespace carvolin
