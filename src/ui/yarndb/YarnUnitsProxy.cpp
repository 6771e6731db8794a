// SPDX-License-Identifier: GPL-3.0-or-later
#include "yarndb/YarnUnitsProxy.h"

#include "common/NumberEntry.h"
#include "common/NumberText.h"
#include "session/AppState.h"
#include "units/NumberBoxes.h"
#include "yarndb/StashStore.h"
#include "yarndb/YarnBankModel.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace carvolin {

namespace {

// A sentence of the bank's that names yards per pound or the price of a
// pound, and the same sentence in metric. The bank's sentence is found in
// the bank's own translation, so a message in the weaver's language is put
// in metric as an English one is; its placeholders take what the message
// holds there.
struct MetricSentence {
    const char* bank;   // the record navigator's own text
    const char* metric; // the sentence in metric, with the same placeholders
    // the quantity of the figure at %1 that the bank was handed in imperial
    std::optional<Quantity> figure;
    bool yieldLimit; // %2 is the most yards per pound the bank keeps
};

// Each row pairs a source text with its metric twin. QT_TRANSLATE_NOOP just marks the strings for
// translators; YarnMessageInUnits looks them up at run time, so the contexts named here must match
// the ones it passes. The "is not a number" rows carry no figure because their %1 is text that
// could not be read and is quoted as it stands.
const MetricSentence MetricSentences[] = {
    {QT_TRANSLATE_NOOP("carvolin::RecordNavigator",
                       "The yield (yards per pound) must be a number, such as 3360; \"%1\" is not a number."),
     QT_TRANSLATE_NOOP(
         "carvolin::YarnUnitsProxy",
         "The yield (metres per kilogram) must be a number, such as 6773; \"%1\" is not a number."),
     std::nullopt, false},
    {QT_TRANSLATE_NOOP("carvolin::RecordNavigator",
                       "The yield (yards per pound) %1 is too big; it can be at most %2."),
     QT_TRANSLATE_NOOP("carvolin::YarnUnitsProxy",
                       "The yield (metres per kilogram) %1 is too big; it can be at most %2."),
     Quantity::Yield, true},
    {QT_TRANSLATE_NOOP("carvolin::RecordNavigator", "The cost per pound %1 is too big to keep."),
     QT_TRANSLATE_NOOP("carvolin::YarnUnitsProxy", "The cost per kilogram %1 is too big to keep."),
     Quantity::CostPerWeight, false},
    {QT_TRANSLATE_NOOP(
         "carvolin::RecordNavigator",
         "The cost per pound must be an amount of money, such as 18.50; \"%1\" is not a number."),
     QT_TRANSLATE_NOOP(
         "carvolin::YarnUnitsProxy",
         "The cost per kilogram must be an amount of money, such as 18.50; \"%1\" is not a number."),
     std::nullopt, false},
    {QT_TRANSLATE_NOOP("carvolin::RecordNavigator",
                       "The Yield - Yards/Pound Box Is Empty.\n"
                       "Every Figure Of A Yarn Needs Its Yield: Type The Yards Per Pound (Such As 3360), "
                       "Or Double-Click The Box To Work It Out With The Converter, Then Save Again."),
     QT_TRANSLATE_NOOP("carvolin::YarnUnitsProxy",
                       "The Yield - Metres/Kilogram Box Is Empty.\n"
                       "Every Figure Of A Yarn Needs Its Yield: Type The Metres Per Kilogram (Such As 6773), "
                       "Or Double-Click The Box To Work It Out With The Converter, Then Save Again."),
     std::nullopt, false},
};

// A pattern that finds the sentence in a message, each placeholder (%1 to
// %9) caught by a group; which placeholder each group is, in order.
QRegularExpression SentencePattern(const QString& sentence, QList<int>* placeholders)
{
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    QString pattern;
    qsizetype from = 0;
    // The literal text between placeholders is escaped because the sentences hold brackets and
    // full stops, which a pattern would otherwise read as its own signs.
    for (QRegularExpressionMatchIterator it = placeholder.globalMatch(sentence); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pattern += QRegularExpression::escape(sentence.mid(from, m.capturedStart() - from));
        pattern += QStringLiteral("(.+?)");
        // A translation may put %2 before %1, so the order is recorded: entry i of the list names
        // the placeholder that group i + 1 catches.
        placeholders->append(m.captured(1).toInt());
        from = m.capturedEnd();
    }
    // The text after the last placeholder, or the whole sentence when it has none, as with the
    // empty yield box.
    pattern += QRegularExpression::escape(sentence.mid(from));
    return QRegularExpression(pattern);
}

// The sentence with %1 to %9 each taken by its part, in one pass, so a
// part that holds a % is left as it is.
QString WithPlaceholders(const QString& sentence, const QStringList& parts)
{
    QString text;
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        const QChar c = sentence.at(i);
        if (c == u'%' && i + 1 < sentence.size() && sentence.at(i + 1) >= u'1' &&
            sentence.at(i + 1) <= u'9') {
            // The digit becomes an index counted from zero: for %2, '2' - '1' is 1, the second
            // part. value() gives an empty string for a part that is not there.
            text += parts.value(sentence.at(i + 1).unicode() - u'1');
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

// Tries every known sentence on the message and rewrites those it finds. Imperial messages, and
// text that matches no sentence, come back unchanged.
QString YarnMessageInUnits(const QString& message, UnitSystem units, const TypedFigures* typed)
{
    if (units != UnitSystem::Metric)
        return message;
    QString text = message;
    for (const MetricSentence& sentence : MetricSentences) {
        QList<int> placeholders;
        const QRegularExpression pattern = SentencePattern(
            QCoreApplication::translate("carvolin::RecordNavigator", sentence.bank), &placeholders);
        // The pattern is not tied to the start or end of the text, so a sentence is also found
        // inside a longer message, and what surrounds it is kept.
        const QRegularExpressionMatch m = pattern.match(text);
        if (!m.hasMatch())
            continue;
        // Nine slots, one for each possible placeholder, so the writes to held[0] and held[1]
        // below stay in range whatever the sentence holds. With placeholders {2, 1}, the first
        // group goes to held[1] and the second to held[0].
        QStringList held(9);
        for (qsizetype i = 0; i < placeholders.size(); ++i)
            held[placeholders[i] - 1] = m.captured(static_cast<int>(i + 1));
        // the bank quotes the imperial figure it was handed, and its own limit
        if (sentence.figure)
            held[0] = ShownBoxText(held[0], *sentence.figure, units, typed ? *typed : TypedFigures{});
        // Rounded down, so the limit quoted in metric is not above the one the bank keeps: 3360
        // yards per pound is about 6773.4 metres per kilogram and is quoted as 6773.
        if (sentence.yieldLimit)
            held[1] = PlainText(
                static_cast<int64_t>(std::floor(held[1].toDouble() * MetricPerImperial(Quantity::Yield))));
        text.replace(
            m.capturedStart(), m.capturedLength(),
            WithPlaceholders(QCoreApplication::translate("carvolin::YarnUnitsProxy", sentence.metric), held));
    }
    return text;
}

// Text that is not a number passes through unconverted, so the bank judges what the weaver really
// typed.
QString StoredYarnText(const QString& shown, Quantity quantity, UnitSystem units, TypedFigures& typed)
{
    return StrictNumber(shown) ? StoredBoxText(shown, quantity, units, typed) : shown;
}

// Either pointer may be null. Without a state the table is imperial, and without typed figures
// nothing is converted. The proxy keeps the bare pointers, so both must outlive its use.
YarnUnitsProxy::YarnUnitsProxy(const AppState* state, TypedFigures* typed, QObject* parent)
    : QIdentityProxyModel(parent), m_state(state), m_typed(typed)
{}

UnitSystem YarnUnitsProxy::Units() const
{
    return m_state ? m_state->Units : UnitSystem::Imperial;
}

WeightMeasure YarnUnitsProxy::OnHandMeasure() const
{
    return m_state ? m_state->OnHandMeasure() : WeightMeasure();
}

// Names the conversion a cell needs, or nothing when its text passes as it is. A value also
// promises that m_typed is not null, which ShownText and StoredText rely on when they dereference
// it. The On Hand column gets nothing here, since it goes by its own measure.
std::optional<Quantity> YarnUnitsProxy::QuantityOf(const QModelIndex& index) const
{
    if (!index.isValid() || Units() == UnitSystem::Imperial || !m_typed)
        return std::nullopt;
    if (index.column() == YarnBankModel::YieldColumn)
        return Quantity::Yield;
    if (index.column() == YarnBankModel::CostColumn)
        return Quantity::CostPerWeight;
    return std::nullopt;
}

QString YarnUnitsProxy::ShownText(const QModelIndex& index, const QString& stored) const
{
    const auto quantity = QuantityOf(index);
    return quantity ? ShownBoxText(stored, *quantity, Units(), *m_typed) : stored;
}

QString YarnUnitsProxy::StoredText(const QModelIndex& index, const QString& shown)
{
    const auto quantity = QuantityOf(index);
    return quantity ? StoredYarnText(shown, *quantity, Units(), *m_typed) : shown;
}

YarnBankModel* YarnUnitsProxy::Bank() const
{
    return qobject_cast<YarnBankModel*>(sourceModel());
}

// True also promises that Bank() is not null; setData and Store call through it on the strength of
// this.
bool YarnUnitsProxy::IsOnHand(const QModelIndex& index) const
{
    return index.isValid() && index.column() == YarnBankModel::OnHandColumn && Bank();
}

// Does not depend on the units: yields and costs typed in imperial are read and checked by
// ReadFigure too.
bool YarnUnitsProxy::IsFigure(const QModelIndex& index) const
{
    return IsOnHand(index) || index.column() == YarnBankModel::YieldColumn ||
           index.column() == YarnBankModel::CostColumn;
}

// Returns the text to go on with, still in the units on show, or nothing when it must not be
// stored. An empty refusal then means there is nothing more to tell the weaver.
std::optional<QString> YarnUnitsProxy::ReadFigure(const QModelIndex& index, const QString& typed,
                                                  QString* refusal)
{
    const QString caption = headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
    const NumberBox box = IsOnHand(index)
                              ? OnHandNumberBox(caption, OnHandMeasure())
                              : NumberBoxFor(index.column() == YarnBankModel::YieldColumn ? NumberKind::Yield
                                                                                          : NumberKind::Price,
                                             caption, Units());
    NumberReading r = ReadNumberBox(box, typed);
    // A number the box accepts may still be more than the bank can hold, so it is checked again in
    // the large unit. The limit is quoted in the measure on show: if one shown unit were half a
    // large one, the limit named would be twice MostOnHand.
    if (IsOnHand(index) && r.Taken() && !IsCountOnHand(LargeOfMeasure(r.value, OnHandMeasure())))
        r = TooLargeToKeep(box, typed, LocalFigure(MostOnHand / LargeOfMeasure(1, OnHandMeasure())));
    switch (r.verdict) {
    case NumberReading::Verdict::Empty:
        return typed; // what an empty cell means is the bank's to say
    case NumberReading::Verdict::Refused:
        *refusal = r.message;
        return std::nullopt;
    case NumberReading::Verdict::Question:
        // With no confirm function set, a questionable figure is taken as if the weaver had said
        // yes.
        if (m_confirm) {
            // The cell may be committed again while the question still stands; that second attempt
            // is dropped silently, so the weaver is not asked twice at once.
            if (m_asking) {
                refusal->clear();
                return std::nullopt;
            }
            m_asking = true;
            const bool confirmed = m_confirm(r.message);
            m_asking = false;
            if (!confirmed) {
                refusal->clear();
                return std::nullopt;
            }
        }
        return r.numberText;
    case NumberReading::Verdict::Value:
        break;
    }
    return r.numberText;
}

// Takes the same steps as setData, but hands the reason for a refusal back to the caller instead
// of emitting FigureRefused.
RecordChangeResult YarnUnitsProxy::Store(const QModelIndex& index, const QString& typed)
{
    if (!Bank())
        return RecordChangeResult::Failed(QString());
    QString shown = typed;
    if (IsFigure(index)) {
        QString refusal;
        const std::optional<QString> read = ReadFigure(index, typed, &refusal);
        if (!read)
            return RecordChangeResult::Failed(refusal);
        shown = *read;
    }
    // The quantity goes on in the units on show together with its measure, not through StoredText.
    if (IsOnHand(index))
        return Bank()->StoreOnHand(mapToSource(index), shown, OnHandMeasure());
    return Bank()->StoreText(mapToSource(index), StoredText(index, shown));
}

QVariant YarnUnitsProxy::data(const QModelIndex& index, int role) const
{
    // figures are shown as the weaver's locale writes them, and edited and
    // kept with a point
    const bool shownFigure = role == Qt::DisplayRole && IsFigure(index);
    if (IsOnHand(index) &&
        (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)) {
        // from the pounds themselves, so a kilogram is not a rounded pound converted
        const QVariant pounds = QIdentityProxyModel::data(index, YarnBankModel::OnHandRole);
        // A null means no quantity is recorded, which is kept apart from a count of zero.
        const QString text = OnHandText(
            pounds.isNull() ? std::nullopt : std::optional(OnHand{pounds.toDouble(), {}}), OnHandMeasure());
        return shownFigure ? LocalFigureText(text) : text;
    }
    const QVariant value = QIdentityProxyModel::data(index, role);
    if ((role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole) || value.isNull())
        return value;
    // Here the cell needs no conversion. Just the display text takes the locale's form; the edit
    // and accessible texts keep the stored one.
    if (!QuantityOf(index))
        return shownFigure ? QVariant(LocalFigureText(value.toString())) : value;
    const QString text = ShownText(index, value.toString());
    return shownFigure ? LocalFigureText(text) : text;
}

bool YarnUnitsProxy::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const bool figure = IsFigure(index);
    QString typed = value.toString();
    if (role == Qt::EditRole && figure) {
        QString refusal;
        const std::optional<QString> read = ReadFigure(index, typed, &refusal);
        if (!read) {
            // The signal carries the words as typed, since returning false leaves the stored value
            // in the cell and the typing would otherwise be lost.
            emit FigureRefused(index, typed, refusal);
            return false;
        }
        typed = *read;
    }
    // Must come before the next test: QuantityOf gives nothing for On Hand, so the amount would go
    // on without its measure.
    if (role == Qt::EditRole && IsOnHand(index))
        return Bank()->SetOnHand(mapToSource(index), typed, OnHandMeasure());
    // A figure goes on as ReadFigure returned it, not as typed; other columns and roles pass the
    // value untouched.
    if (role != Qt::EditRole || !QuantityOf(index))
        return QIdentityProxyModel::setData(index, role == Qt::EditRole && figure ? QVariant(typed) : value,
                                            role);
    return QIdentityProxyModel::setData(index, StoredText(index, typed), role);
}

QVariant YarnUnitsProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Comes before the metric test because this caption follows its own measure in either system
    // of units.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == YarnBankModel::OnHandColumn)
        return OnHandCaption(OnHandMeasure());
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && Units() == UnitSystem::Metric) {
        if (section == YarnBankModel::YieldColumn)
            return tr("Yield - Metres/Kilogram");
        if (section == YarnBankModel::CostColumn)
            return tr("Cost Per Kilogram");
    }
    return QIdentityProxyModel::headerData(section, orientation, role);
}

// Call this after the state has changed. No converted text is cached here, so telling the views to
// ask again is enough.
void YarnUnitsProxy::UnitsChanged()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // An empty table has no last cell to name. With 200 rows and 10 columns the range runs from
    // (0, 0) to (199, 9).
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace carvolin
