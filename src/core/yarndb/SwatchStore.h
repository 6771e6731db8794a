// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>

namespace carvolin {

// The swatches live in a table of their own, YarnSwatches (YarnId, Swatch
// as "#RRGGBB"), so the Yarns table keeps its columns and a yarn bank made
// without swatches is read as it is. The SQL is plain enough for any engine
// the yarn bank is kept in, with bound values throughout.

// Every swatch in db; empty when the table is not there. A row whose swatch
// is not a colour is passed over. False with a message when the table is
// there but cannot be read.
bool ReadSwatches(QSqlDatabase& db, std::map<int64_t, QColor>* swatches, QString* error);

// The swatch of one yarn, if it has one.
std::optional<QColor> ReadSwatch(QSqlDatabase& db, int64_t yarnId);

// Whether a swatch write is a transaction of its own, or part of one the
// caller has begun and will end (an import, a copy): then a failure is left
// for the caller to roll back.
enum class SwatchWrite { OwnTransaction, CallersTransaction };

// Stores the swatch of a yarn, replacing any it had; an invalid colour takes
// the swatch away. Makes the table on the first write of a swatch (taking one
// away never makes it). False with a message, nothing changed, on failure.
bool WriteSwatch(QSqlDatabase& db, int64_t yarnId, const QColor& colour, QString* error,
                 SwatchWrite how = SwatchWrite::OwnTransaction);

// Takes away the swatch of a removed yarn; true when there was nothing to take.
bool RemoveSwatch(QSqlDatabase& db, int64_t yarnId, QString* error);

inline const QString SwatchTable = QStringLiteral("YarnSwatches");

} // namespace carvolin
