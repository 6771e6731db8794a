// SPDX-License-Identifier: GPL-3.0-or-later
#include "PutUpStore.h"

#include "common/NumberText.h"
#include "units/Units.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace carvolin {

namespace {

// Keeps how each yarn is sold (a weight, its unit and a kind such as a cone) in a table of its
// own, and turns that into text and counts. Typed text is parsed by PutUpFromTyped, stored by
// WritePutUp, and comes back through FromRow, which both readers share. Typing and reading use the
// same word lookups and weight limits. The weight stays in the unit it was given in; Pounds
// converts it when it is checked or divided. The first write that needs the table creates it, and
// until then its absence means no put-ups.
constexpr double PoundsPerOunce = 1.0 / 16.0;
// No yarn is sold by more than this at once: a bale, not a cone.
constexpr double MostPutUpPounds = 100;
// Nor by less than a gram, which keeps the count of any need a list can
// show inside 64 bits.
constexpr double LeastPutUpPounds = 0.001 / KilogramsPerPound;

// The slight slack at the lower end lets exactly 1 g through however its conversion rounds. A NaN
// fails the comparisons and is refused.
bool IsPutUpWeight(double pounds)
{
    return pounds >= LeastPutUpPounds * 0.999999 && pounds <= MostPutUpPounds;
}

struct KindName {
    PutUpKind kind;
    QString one;
    QString many;
};

const KindName& NameOf(PutUpKind kind)
{
    // Indexed by the enumerator's value, so the rows have to stand in the order of PutUpKind.
    // Being static, the table outlives the reference handed out.
    static const KindName names[] = {{PutUpKind::Cone, QStringLiteral("cone"), QStringLiteral("cones")},
                                     {PutUpKind::Skein, QStringLiteral("skein"), QStringLiteral("skeins")},
                                     {PutUpKind::Tube, QStringLiteral("tube"), QStringLiteral("tubes")}};
    return names[static_cast<int>(kind)];
}

std::optional<PutUpKind> KindFromWord(const QString& word)
{
    const QString w = word.toLower();
    for (const PutUpKind k : {PutUpKind::Cone, PutUpKind::Skein, PutUpKind::Tube})
        if (w == NameOf(k).one || w == NameOf(k).many)
            return k;
    return std::nullopt;
}

QString UnitSymbol(PutUpUnit unit)
{
    switch (unit) {
    case PutUpUnit::Grams:
        return QStringLiteral("g");
    case PutUpUnit::Kilograms:
        return QStringLiteral("kg");
    case PutUpUnit::Ounces:
        return QStringLiteral("oz");
    case PutUpUnit::Pounds:
        break;
    }
    return QStringLiteral("lb");
}

// Has to go on accepting each symbol UnitSymbol returns, because those are what WritePutUp stores
// and FromRow reads.
std::optional<PutUpUnit> UnitFromWord(const QString& word)
{
    const QString w = word.toLower();
    if (w == u"g" || w == u"gram" || w == u"grams")
        return PutUpUnit::Grams;
    if (w == u"kg" || w == u"kilo" || w == u"kilos" || w == u"kilogram" || w == u"kilograms")
        return PutUpUnit::Kilograms;
    if (w == u"oz" || w == u"ounce" || w == u"ounces")
        return PutUpUnit::Ounces;
    if (w == u"lb" || w == u"lbs" || w == u"pound" || w == u"pounds")
        return PutUpUnit::Pounds;
    return std::nullopt;
}

// the weight without trailing zeros: 250, 0.5, 1.25
QString AmountText(double amount)
{
    return QString::number(amount, 'g', 8);
}

QString WeightText(const PutUp& p)
{
    return AmountText(p.amount) + u' ' + UnitSymbol(p.unit);
}

// "2 skeins of 1 lb": the table's kind words are what is stored and typed,
// so the lists say the count in whole sentences of their own.
QString CountOfText(PutUpKind kind, bool one, const QString& count, const QString& weight)
{
    QString sentence;
    switch (kind) {
    case PutUpKind::Cone:
        sentence = one ? QCoreApplication::translate("PutUpStore", "%1 cone of %2") // plural
                       : QCoreApplication::translate("PutUpStore", "%1 cones of %2");
        break;
    case PutUpKind::Skein:
        sentence = one ? QCoreApplication::translate("PutUpStore", "%1 skein of %2") // plural
                       : QCoreApplication::translate("PutUpStore", "%1 skeins of %2");
        break;
    case PutUpKind::Tube:
        sentence = one ? QCoreApplication::translate("PutUpStore", "%1 tube of %2") // plural
                       : QCoreApplication::translate("PutUpStore", "%1 tubes of %2");
        break;
    }
    return sentence.arg(count, weight);
}

bool HasPutUpTable(QSqlDatabase& db)
{
    // Some databases fold an unquoted table name to one case, so the match ignores case.
    return db.tables().contains(PutUpTable, Qt::CaseInsensitive);
}

// The SELECT has to list Kind, Amount and Unit in that order, starting at column first. An amount
// that is null or no number becomes 0 and then fails the weight check.
std::optional<PutUp> FromRow(const QSqlQuery& q, int first)
{
    const std::optional<PutUpKind> kind = KindFromWord(q.value(first).toString().trimmed());
    const std::optional<PutUpUnit> unit = UnitFromWord(q.value(first + 2).toString().trimmed());
    const double amount = q.value(first + 1).toDouble();
    // a row written by other means that says nothing usable is no put-up
    if (!kind || !unit || !IsPutUpWeight(PutUp{*kind, amount, *unit}.Pounds()))
        return std::nullopt;
    return PutUp{*kind, amount, *unit};
}

} // namespace

double PutUp::Pounds() const
{
    switch (unit) {
    case PutUpUnit::Grams:
        return amount / 1000.0 / KilogramsPerPound;
    case PutUpUnit::Kilograms:
        return amount / KilogramsPerPound;
    case PutUpUnit::Ounces:
        return amount * PoundsPerOunce;
    case PutUpUnit::Pounds:
        break;
    }
    return amount;
}

bool ReadPutUps(QSqlDatabase& db, std::map<int64_t, PutUp>* putUps, QString* error)
{
    putUps->clear();
    // A closed database or a missing table is no error: the map stays empty and the answer is
    // true. Only a failed query returns false.
    if (!db.isOpen() || !HasPutUpTable(db))
        return true;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT YarnId, Kind, Amount, Unit FROM YarnPutUp"))) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    while (q.next())
        if (const std::optional<PutUp> p = FromRow(q, 1))
            (*putUps)[q.value(0).toLongLong()] = *p;
    return true;
}

std::optional<PutUp> ReadPutUp(QSqlDatabase& db, int64_t yarnId)
{
    if (!db.isOpen() || !HasPutUpTable(db))
        return std::nullopt;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT Kind, Amount, Unit FROM YarnPutUp WHERE YarnId = ?"));
    q.addBindValue(static_cast<qlonglong>(yarnId));
    if (!q.exec() || !q.next())
        return std::nullopt;
    return FromRow(q, 0);
}

bool WritePutUp(QSqlDatabase& db, int64_t yarnId, const std::optional<PutUp>& putUp, QString* error, bool own)
{
    if (!db.isOpen()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    // With no table there is nothing to take away, so clearing a put-up does not create one.
    if (!putUp && !HasPutUpTable(db))
        return true;
    // True only when this call began the transaction. Then it commits or rolls back itself;
    // otherwise a failure is just reported, and a transaction the caller opened is left for the
    // caller to end.
    const bool mine = own && db.transaction();
    QSqlQuery q(db);
    auto fail = [&] {
        if (error)
            *error = q.lastError().text();
        if (mine)
            db.rollback();
        return false;
    };
    if (!HasPutUpTable(db) &&
        !q.exec(
            QStringLiteral("CREATE TABLE YarnPutUp (YarnId BIGINT PRIMARY KEY, Kind VARCHAR(10) NOT NULL, "
                           "Amount DOUBLE PRECISION NOT NULL, Unit VARCHAR(4) NOT NULL)")))
        return fail();
    // Deleting first makes one path serve adding, replacing and clearing, and keeps the INSERT
    // from meeting the yarn's primary key already there.
    q.prepare(QStringLiteral("DELETE FROM YarnPutUp WHERE YarnId = ?"));
    q.addBindValue(static_cast<qlonglong>(yarnId));
    if (!q.exec())
        return fail();
    if (putUp) {
        q.prepare(QStringLiteral("INSERT INTO YarnPutUp (YarnId, Kind, Amount, Unit) VALUES (?, ?, ?, ?)"));
        q.addBindValue(static_cast<qlonglong>(yarnId));
        q.addBindValue(NameOf(putUp->kind).one);
        // Amount and unit are stored as given, so 250 g reads back as 250 g and not as 0.5512 lb.
        q.addBindValue(putUp->amount);
        q.addBindValue(UnitSymbol(putUp->unit));
        if (!q.exec())
            return fail();
    }
    if (mine && !db.commit()) {
        // Read before the rollback, which can set the connection's last error itself.
        if (error)
            *error = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

QString PutUpText(const PutUp& putUp)
{
    // Gives a form PutUpFromTyped accepts, such as 250 g cone, so the text can go back into the
    // box.
    return WeightText(putUp) + u' ' + NameOf(putUp.kind).one;
}

QString PutUpCountText(int64_t count, const PutUp& putUp)
{
    return CountOfText(putUp.kind, count == 1, QString::number(count), WeightText(putUp));
}

QString PutUpsOnHandText(double pounds, const PutUp& putUp)
{
    // Rounding to tenths before choosing the wording keeps the two in step. In cones of 250 g, 1.3
    // lb is 2.36 and shows as 2.4, while 1.1 lb is 1.996 and shows as 2 without a decimal; 0.98 of
    // a cone reads as 1 cone, singular.
    const double tenths = std::round(pounds / putUp.Pounds() * 10.0);
    const QString count = std::fmod(tenths, 10.0) == 0 ? QString::number(tenths / 10.0, 'f', 0)
                                                       : QString::number(tenths / 10.0, 'f', 1);
    return CountOfText(putUp.kind, tenths == 10, count, WeightText(putUp));
}

// Rounds up so that the need is covered: 2.2 lb in cones of 1 lb takes 3. The checks are written
// as negations so that a NaN gives 0 as well.
int64_t PutUpsFor(double pounds, const PutUp& putUp)
{
    const double each = putUp.Pounds();
    if (!(pounds > 0) || !(each > 0))
        return 0;
    // a need that is a whole number of put-ups, give or take the rounding
    // of its pounds, is that number, not one more
    return static_cast<int64_t>(std::ceil(pounds / each - 1e-6));
}

bool PutUpFromTyped(const QString& typed, std::optional<PutUp>* wanted, QString* refusal)
{
    // Cleared first, so a refusal leaves it empty too. The return value tells the cases apart:
    // blank text is a valid answer of no put-up and gives true, a refusal gives false.
    wanted->reset();
    const QString text = typed.simplified();
    if (text.isEmpty())
        return true;
    // The groups are the kind before the weight, the number, the unit and the kind after it. Cone
    // of 250 g, 250g cone and 1 lb. skein all match; so does 1,,2 g, whose number is left for
    // StrictNumber to judge.
    static const QRegularExpression form(
        QStringLiteral("^(?:([a-z]+)\\s+(?:of\\s+)?)?([0-9][0-9.,]*)\\s*([a-z]+)\\.?(?:\\s+([a-z]+))?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(text);
    const auto refuse = [&] {
        if (refusal)
            //: the examples 250 g cone, 1 lb skein and 8 oz tube are typed as shown: the box takes these
            //: words
            *refusal =
                QCoreApplication::translate(
                    "PutUpStore", "The \"Put-Up\" Box Takes The Weight Of One Cone, Skein Or Tube As The "
                                  "Yarn Is Sold, With Its Unit, Like 250 g cone, 1 lb skein Or 8 oz tube, "
                                  "From 1 g To 100 lb - \"%1\" Was Not Stored")
                    .arg(text);
        return false;
    };
    // "cone 250 g skein" names two kinds
    if (!m.hasMatch() || (!m.captured(1).isEmpty() && !m.captured(4).isEmpty()))
        return refuse();
    // At most one of the two is filled by now, so joining them picks it. With neither, 250 g alone
    // means a cone, while an unknown word such as ball is refused.
    const QString kindWord = m.captured(1) + m.captured(4);
    const std::optional<PutUpKind> kind = kindWord.isEmpty() ? PutUpKind::Cone : KindFromWord(kindWord);
    const std::optional<PutUpUnit> unit = UnitFromWord(m.captured(3));
    const std::optional<double> amount = StrictNumber(m.captured(2));
    if (!kind.has_value() || !unit.has_value() || !amount.has_value())
        return refuse();
    const PutUp p{kind.value(), amount.value(), unit.value()};
    if (!IsPutUpWeight(p.Pounds()))
        return refuse();
    *wanted = p;
    return true;
}

} // namespace carvolin
