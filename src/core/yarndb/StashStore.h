// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/Units.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace carvolin {

// What the weaver has of a yarn: a weight in pounds (the yarn bank keeps
// pounds whatever units the pages speak) and the day it was counted.
struct OnHand {
    double pounds = 0;
    QDate date;

    bool operator==(const OnHand&) const = default;
};

// The most a count may say, in the pounds or kilograms it is typed in: far
// beyond any weaver's stash, and small enough that its thousandths and its
// value add up without overflowing.
inline constexpr double MostOnHand = 100000;

// A typed count a stash can keep: a number from 0 to MostOnHand.
inline bool IsCountOnHand(double shown)
{
    return shown >= 0 && shown <= MostOnHand; // false for NaN too
}

// The quantities on hand live in a table of their own, YarnStash (YarnId,
// Quantity in pounds, OnHandDate as yyyy-MM-dd), beside the swatches, so the
// Yarns table keeps its columns and a yarn bank kept without a stash is read
// as it is. The SQL is plain enough for a file and for a server, with bound
// values throughout; the table is made on the first quantity stored.
inline const QString StashTable = QStringLiteral("YarnStash");

// Every quantity in db; empty when the table is not there. False with a
// message when the table is there but cannot be read.
bool ReadStash(QSqlDatabase& db, std::map<int64_t, OnHand>* stash, QString* error);

// A quantity as its table keeps it (a read of its own or a join): nothing
// when no quantity is recorded.
std::optional<OnHand> StoredOnHand(const QVariant& quantity, const QVariant& date);

// The quantity of one yarn, if one is recorded.
std::optional<OnHand> ReadOnHand(QSqlDatabase& db, int64_t yarnId);

// One change of a yarn's quantity: what the weaver saw before (nothing when
// no quantity was recorded) and what is to be stored (nothing takes the
// quantity away).
struct StashChange {
    int64_t yarnId = 0;
    std::optional<OnHand> seen;
    std::optional<OnHand> wanted;
};

struct StashWriteResult {
    enum class Outcome { Stored, ChangedElsewhere, Failed };
    Outcome outcome = Outcome::Stored;
    // when someone else changed a quantity since it was read: which yarn,
    // and what is stored now
    int64_t yarnId = 0;
    std::optional<OnHand> theirs;
    QString message; // the database's own words on failure

    explicit operator bool() const { return outcome == Outcome::Stored; }
};

// Stores the changes together or not at all. Each is stored only while the
// quantity kept is still the one the weaver saw (on a server the rows are
// held until the end, so two people cannot both pass the check): a yarn bank
// shared by a studio never has one weaver's count overwrite another's
// unseen. Inside the caller's transaction when own is false.
StashWriteResult WriteStash(QSqlDatabase& db, const std::vector<StashChange>& changes, bool own = true);

// Takes away the quantity of a removed yarn; true when there was nothing to take.
bool RemoveOnHand(QSqlDatabase& db, int64_t yarnId, QString* error);

// The sentence the weaver reads when a quantity changed under them, with
// what is stored now in the weaver's measure ("2.500 lb", "None Recorded").
QString StashChangedElsewhereMessage(const QString& yarnName, const std::optional<OnHand>& theirs,
                                     WeightMeasure measure);

// A quantity on hand as the yarn bank shows it: in the weaver's measure
// (pounds or kilograms by the units alone), to the thousandth of a pound or
// kilogram, the hundredth of an ounce or the gram; empty when none is
// recorded.
QString OnHandText(const std::optional<OnHand>& onHand, WeightMeasure measure);
// "On Hand - Pounds" / "On Hand - Ounces" / "On Hand - Kilograms" / "On Hand - Grams"
QString OnHandCaption(WeightMeasure measure);

// What the weaver typed for a yarn's quantity on hand, in the measure on
// show: empty takes the quantity away, a figure is dated today. False with
// the refusal to tell when it is not a figure, below 0 or too large (more
// than MostOnHand pounds or kilograms, in whichever weight it is typed).
bool OnHandFromTyped(const QString& typed, WeightMeasure measure, std::optional<OnHand>* wanted,
                     QString* refusal);
// The sentence the weaver reads when the bank would not take a quantity.
QString OnHandNotStoredMessage(const QString& why);

} // namespace carvolin
