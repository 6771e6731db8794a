// SPDX-License-Identifier: GPL-3.0-or-later
#include "yarndb/YarnUnitsProxy.h"

#include "common/NumberEntry.h"
#include "common/NumberText.h"
#include "session/AppState.h"
#include "units/NumberBoxes.h"
#include "yarndb/StashStore.h"
#include "yarndb/YarnBankModel.h"

#include <QRegularExpression>

#include <cmath>

namespace carvolin {

QString YarnMessageInUnits(const QString& message, UnitSystem units, const TypedFigures* typed)
{
    if (units != UnitSystem::Metric)
        return message;
    QString text = message;
    // the bank quotes the imperial figure it was handed, and its own limit
    static const QRegularExpression tooBig(QStringLiteral(
        R"(^The (yield \(yards per pound\)|cost per pound) (\S+) is too big(; it can be at most (\d+)\.| to keep\.)$)"));
    if (const QRegularExpressionMatch m = tooBig.match(text); m.hasMatch()) {
        const bool yield = m.captured(1).startsWith(u'y');
        const Quantity quantity = yield ? Quantity::Yield : Quantity::CostPerWeight;
        const QString shown = ShownBoxText(m.captured(2), quantity, units, typed ? *typed : TypedFigures{});
        QString limit = m.captured(3);
        if (yield)
            limit = QStringLiteral("; it can be at most %1.")
                        .arg(PlainText(static_cast<int64_t>(
                            std::floor(m.captured(4).toDouble() * MetricPerImperial(Quantity::Yield)))));
        text = QStringLiteral("The %1 %2 is too big%3").arg(m.captured(1), shown, limit);
    }
    text.replace(QStringLiteral("Yield - Yards/Pound"), QStringLiteral("Yield - Metres/Kilogram"))
        .replace(QStringLiteral("Type The Yards Per Pound (Such As 3360)"),
                 QStringLiteral("Type The Metres Per Kilogram (Such As 6773)"))
        .replace(QStringLiteral("yield (yards per pound) must be a number, such as 3360"),
                 QStringLiteral("yield (metres per kilogram) must be a number, such as 6773"))
        .replace(QStringLiteral("yield (yards per pound)"), QStringLiteral("yield (metres per kilogram)"))
        .replace(QStringLiteral("cost per pound"), QStringLiteral("cost per kilogram"));
    return text;
}

QString StoredYarnText(const QString& shown, Quantity quantity, UnitSystem units, TypedFigures& typed)
{
    return StrictNumber(shown) ? StoredBoxText(shown, quantity, units, typed) : shown;
}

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

bool YarnUnitsProxy::IsOnHand(const QModelIndex& index) const
{
    return index.isValid() && index.column() == YarnBankModel::OnHandColumn && Bank();
}

bool YarnUnitsProxy::IsFigure(const QModelIndex& index) const
{
    return IsOnHand(index) || index.column() == YarnBankModel::YieldColumn ||
           index.column() == YarnBankModel::CostColumn;
}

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
    if (IsOnHand(index) && r.Taken() && !IsCountOnHand(LargeOfMeasure(r.value, OnHandMeasure())))
        r = TooLargeToKeep(box, typed, LocalFigure(MostOnHand / LargeOfMeasure(1, OnHandMeasure())));
    switch (r.verdict) {
    case NumberReading::Verdict::Empty:
        return typed; // what an empty cell means is the bank's to say
    case NumberReading::Verdict::Refused:
        *refusal = r.message;
        return std::nullopt;
    case NumberReading::Verdict::Question:
        if (m_confirm) {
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
        const QString text = OnHandText(
            pounds.isNull() ? std::nullopt : std::optional(OnHand{pounds.toDouble(), {}}), OnHandMeasure());
        return shownFigure ? LocalFigureText(text) : text;
    }
    const QVariant value = QIdentityProxyModel::data(index, role);
    if ((role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole) || value.isNull())
        return value;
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
            emit FigureRefused(index, typed, refusal);
            return false;
        }
        typed = *read;
    }
    if (role == Qt::EditRole && IsOnHand(index))
        return Bank()->SetOnHand(mapToSource(index), typed, OnHandMeasure());
    if (role != Qt::EditRole || !QuantityOf(index))
        return QIdentityProxyModel::setData(index, role == Qt::EditRole && figure ? QVariant(typed) : value,
                                            role);
    return QIdentityProxyModel::setData(index, StoredText(index, typed), role);
}

QVariant YarnUnitsProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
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

void YarnUnitsProxy::UnitsChanged()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace carvolin
