// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/ShownFigures.h"
#include "yarndb/RecordSet.h"

#include <QIdentityProxyModel>

#include <functional>
#include <optional>

namespace carvolin {

struct AppState;
class YarnBankModel;

// A yarn bank's message in the units on show: in Metric the yield and cost
// it names are metres per kilogram and the price of a kilogram, and a figure
// it quotes is the one typed (or, without the typing, the figure in metric),
// not the imperial figure the bank was handed.
QString YarnMessageInUnits(const QString& message, UnitSystem units, const TypedFigures* typed = nullptr);

// What the bank keeps for a yield or cost shown in metric: a whole number
// converted, anything else left for the bank's own check to name.
QString StoredYarnText(const QString& shown, Quantity quantity, UnitSystem units, TypedFigures& typed);

// The yarn bank table in the units on show: the yield and cost columns
// show and take metres per kilogram and the price of a kilogram in Metric,
// while the bank keeps yards per pound and the price of a pound; the
// quantity on hand is shown and taken in kilograms, the bank keeping
// pounds. Without a state, or in Imperial, every cell is the bank's own.
class YarnUnitsProxy final : public QIdentityProxyModel {
    Q_OBJECT
public:
    YarnUnitsProxy(const AppState* state, TypedFigures* typed, QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Stores the text typed into a cell as shown, as setData does, with the
    // reason when it is refused.
    RecordChangeResult Store(const QModelIndex& index, const QString& shown);

    // A cell's text as the bank keeps it for the text shown, and the other way.
    QString StoredText(const QModelIndex& index, const QString& shown);
    QString ShownText(const QModelIndex& index, const QString& stored) const;

    // One of the bank's messages in the units on show.
    QString MessageInUnits(const QString& message) const
    {
        return YarnMessageInUnits(message, Units(), m_typed);
    }

    // The units have changed: every yield, cost, quantity on hand and their headers again.
    void UnitsChanged();

    // How a figure seldom meant ("30 Yards Per Pound: Is That Right?") is
    // put to the weaver: true when it is confirmed. Without it such a
    // figure is stored unasked.
    void SetConfirm(std::function<bool(const QString& question)> confirm) { m_confirm = std::move(confirm); }

signals:
    // A yield, cost or count typed into a cell was not a figure the cell
    // takes (message says why), or its question was not confirmed (no
    // message); nothing was stored.
    void FigureRefused(const QModelIndex& index, const QString& typed, const QString& message);

private:
    // Reads a yield, cost or count typed into its cell by the one rule for
    // figures, asking about one seldom meant: the figure with a point, or
    // nothing with the reason (empty when not confirmed).
    std::optional<QString> ReadFigure(const QModelIndex& index, const QString& typed, QString* refusal);
    bool IsFigure(const QModelIndex& index) const;

    std::optional<Quantity> QuantityOf(const QModelIndex& index) const;
    YarnBankModel* Bank() const;
    bool IsOnHand(const QModelIndex& index) const;
    UnitSystem Units() const;
    WeightMeasure OnHandMeasure() const;

    const AppState* m_state;
    TypedFigures* m_typed;
    std::function<bool(const QString&)> m_confirm;
    // the editor's commit on losing the focus to a question comes again
    bool m_asking = false;
};

} // namespace carvolin
