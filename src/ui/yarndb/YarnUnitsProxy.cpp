// SPDX-License-Identifier: GPL-3.0-or-later
#include "yarndb/YarnUnitsProxy.h"

#include "common/NumberEntry.h"
#include "common/NumberText.h"
#include "session/AppState.h"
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

RecordChangeResult YarnUnitsProxy::Store(const QModelIndex& index, const QString& typed)
{
    if (!Bank())
        return RecordChangeResult::Failed(QString());
    // a figure typed with the locale's decimal comma is kept with a point
    const bool figure = IsOnHand(index) || index.column() == YarnBankModel::YieldColumn ||
                        index.column() == YarnBankModel::CostColumn;
    const QString shown = figure ? PointFigureText(typed) : typed;
    if (IsOnHand(index))
        return Bank()->StoreOnHand(mapToSource(index), shown, OnHandMeasure());
    return Bank()->StoreText(mapToSource(index), StoredText(index, shown));
}

QVariant YarnUnitsProxy::data(const QModelIndex& index, int role) const
{
    if (IsOnHand(index) &&
        (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)) {
        // from the pounds themselves, so a kilogram is not a rounded pound converted
        const QVariant pounds = QIdentityProxyModel::data(index, YarnBankModel::OnHandRole);
        return OnHandText(pounds.isNull() ? std::nullopt : std::optional(OnHand{pounds.toDouble(), {}}),
                          OnHandMeasure());
    }
    const QVariant value = QIdentityProxyModel::data(index, role);
    if ((role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole) ||
        !QuantityOf(index) || value.isNull())
        return value;
    return ShownText(index, value.toString());
}

bool YarnUnitsProxy::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // a figure typed with the locale's decimal comma is kept with a point
    const bool figure = IsOnHand(index) || index.column() == YarnBankModel::YieldColumn ||
                        index.column() == YarnBankModel::CostColumn;
    const QString typed = figure ? PointFigureText(value.toString()) : value.toString();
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
            return QStringLiteral("Yield - Metres/Kilogram");
        if (section == YarnBankModel::CostColumn)
            return QStringLiteral("Cost Per Kilogram");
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
