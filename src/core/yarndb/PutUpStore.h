// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>

namespace carvolin {

// How a yarn is sold: a cone, skein or tube of a given weight. The weight
// is kept as the weaver typed it (250 g, 1 lb), so a cone of 250 g is still
// called so when the pages speak pounds.
enum class PutUpKind { Cone, Skein, Tube };
enum class PutUpUnit { Grams, Kilograms, Ounces, Pounds };

struct PutUp {
    PutUpKind kind = PutUpKind::Cone;
    double amount = 0; // in unit
    PutUpUnit unit = PutUpUnit::Grams;

    double Pounds() const;
    bool operator==(const PutUp&) const = default;
};

// The put-ups live in a table of their own, YarnPutUp (YarnId, Kind as
// "cone", "skein" or "tube", Amount, Unit as "g", "kg", "oz" or "lb"),
// beside the stash's quantities, so the Yarns table keeps its columns and a
// yarn bank without put-ups reads as it is. Made on the first one stored.
inline const QString PutUpTable = QStringLiteral("YarnPutUp");

// Every put-up in db; empty when the table is not there. False with a
// message when the table is there but cannot be read.
bool ReadPutUps(QSqlDatabase& db, std::map<int64_t, PutUp>* putUps, QString* error);
std::optional<PutUp> ReadPutUp(QSqlDatabase& db, int64_t yarnId);

// Stores a yarn's put-up (nothing takes it away). Inside the caller's
// transaction when own is false.
bool WritePutUp(QSqlDatabase& db, int64_t yarnId, const std::optional<PutUp>& putUp, QString* error,
                bool own = true);

// "250 g cone", "1 lb skein": as the yarn bank page shows it and takes it.
QString PutUpText(const PutUp& putUp);
// "1 cone of 250 g", "2 skeins of 1 lb"
QString PutUpCountText(int64_t count, const PutUp& putUp);
// "2.5 cones of 250 g": what is on hand in put-ups, to a tenth.
QString PutUpsOnHandText(double pounds, const PutUp& putUp);

// How many put-ups hold a weight: whole ones, the last one started counted.
int64_t PutUpsFor(double pounds, const PutUp& putUp);

// What the weaver typed in the "Put-Up" box: a weight with its unit and
// the kind ("250 g cone", "1 lb skein", "tube 8 oz"; a cone when no kind is
// named). Empty takes the put-up away. False with the refusal to tell.
bool PutUpFromTyped(const QString& typed, std::optional<PutUp>* wanted, QString* refusal);

} // namespace carvolin
