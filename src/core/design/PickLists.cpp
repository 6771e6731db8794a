#include "PickLists.h"

#include "common/NumberText.h"
#include "design/AppState.h"
#include "design/DesignText.h"
#include "yarndb/YarnDatabase.h"

#include <QMetaType>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <cmath>

namespace carvolin {

namespace {

// Positions of the columns the lists read in every column of Yarns (the
// name is quoted: a server keeps it in its own case).
constexpr int IdColumn = 0;
constexpr int NameColumn = 1;
constexpr int YieldColumn = 2;
constexpr int CostColumn = 3;
constexpr int FiberColumn = 4;
constexpr int ColorColumn = 7;

std::optional<double> NumberOf(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Money keeps its exact decimal text; a number stored by another program is
// taken to the nearest ten-thousandth.
std::optional<Currency> CostOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return Currency::FromText(value.toString());
    const std::optional<double> number = NumberOf(value);
    return number ? Currency::FromDouble(*number) : std::nullopt;
}

} // namespace

QStringList LoadYarnChoices(AppState& state, PickListForm form)
{
    QStringList items;
    if (state.DatabasePath.isEmpty())
        return items;
    QSqlDatabase db = YarnDatabaseConnection(state.DatabasePath);
    if (!db.isOpen())
        return items;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM \"Yarns\"")) || query.record().count() <= ColorColumn)
        return items;

    const bool weft = form == PickListForm::Weft;
    const QString blank = QStringLiteral(" ");
    size_t loaded = 0;
    while (query.next()) {
        const QVariant id = query.value(IdColumn);
        const QVariant name = query.value(NameColumn);
        const QVariant yield = query.value(YieldColumn);
        const QVariant cost = query.value(CostColumn);
        const QVariant fiber = query.value(FiberColumn);
        const QVariant color = query.value(ColorColumn);
        bool missing = false;
        for (const QVariant* v : {&id, &name, &yield, &cost, &fiber, &color})
            missing = missing || v->isNull();
        if (missing)
            continue;
        const std::optional<double> idNumber = NumberOf(id);
        const std::optional<double> yieldNumber = NumberOf(yield);
        const std::optional<int16_t> yarnId = idNumber ? ToInt16(*idNumber) : std::nullopt;
        const std::optional<int32_t> yards = yieldNumber ? ToInt32(*yieldNumber) : std::nullopt;
        const std::optional<Currency> costPerPound = CostOf(cost);
        if (!yarnId || !yards || !costPerPound)
            continue;

        const QString nameText = name.toString();
        const QString fiberText = fiber.toString();
        const QString colorText = color.toString();
        YarnChoice choice;
        choice.YarnId = *yarnId;
        choice.Yield = *yards;
        choice.CostPerPound = *costPerPound;
        QString item;
        if (weft) {
            choice.Description = blank + fiberText + blank + nameText;
            choice.Color = blank + colorText;
            item = blank + colorText + blank + fiberText + blank + nameText;
        } else {
            choice.Description = fiberText + blank + nameText;
            choice.Color = colorText;
            item =
                blank + TrimBlanks(colorText) + blank + TrimBlanks(fiberText) + blank + TrimBlanks(nameText);
        }
        item += blank + SignSpaced(*yieldNumber) + QStringLiteral(" yds/lb ") + QStringLiteral(" ID:") +
                SignSpaced(*idNumber);

        ++loaded;
        if (state.YarnChoices.size() < loaded)
            state.YarnChoices.resize(loaded);
        state.Choice(static_cast<int>(loaded)) = choice;
        items.append(item);
    }
    return items;
}

} // namespace carvolin
