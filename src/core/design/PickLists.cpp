// SPDX-License-Identifier: GPL-3.0-or-later
#include "PickLists.h"

#include "common/NumberText.h"
#include "design/AppState.h"
#include "design/DesignText.h"
#include "yarndb/YarnDatabase.h"

#include <QMetaType>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringBuilder>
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
// taken to the nearest ten-thousandth. No cost at all is a cost of 0.
std::optional<Currency> CostOf(const QVariant& value)
{
    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty()))
        return Currency();
    if (value.typeId() == QMetaType::QString)
        return Currency::FromText(value.toString());
    const std::optional<double> number = NumberOf(value);
    return number ? Currency::FromDouble(*number) : std::nullopt;
}

// Yields and identifiers are whole numbers in practice; their sign-spaced
// text is the integer's, which is far quicker to make than through the
// general significant-digit form (the same text below 10^15).
QString SpacedWholeOrNot(double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return SignSpaced(static_cast<int64_t>(value));
    return SignSpaced(value);
}

// One pass over "select * from yarns" filling the lists asked for; the
// cache takes cacheForm.
void ReadYarnChoices(AppState& state, QStringList* weftItems, QStringList* warpItems, PickListForm cacheForm)
{
    if (state.DatabasePath.isEmpty() || YarnDatabaseIsInUse(state.DatabasePath))
        return;
    QSqlDatabase db = YarnDatabaseConnection(state.DatabasePath);
    if (!db.isOpen())
        return;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM \"Yarns\""))) {
        NoteYarnDatabaseError(state.DatabasePath, query.lastError());
        return;
    }
    if (query.record().count() <= ColorColumn)
        return;

    const bool weftCache = cacheForm == PickListForm::Weft;
    const QLatin1Char blank(' ');
    size_t loaded = 0;
    while (query.next()) {
        const QVariant id = query.value(IdColumn);
        const QVariant name = query.value(NameColumn);
        const QVariant yield = query.value(YieldColumn);
        const QVariant cost = query.value(CostColumn);
        const QVariant fiber = query.value(FiberColumn);
        const QVariant color = query.value(ColorColumn);
        // Rows that other programs left with gaps are offered all the same:
        // missing texts are empty, and a missing yield is 0, which adding
        // the yarn to the design then refuses with its own message.
        const std::optional<double> idNumber = NumberOf(id);
        const bool noYield = yield.isNull() ||
                             (yield.typeId() == QMetaType::QString && yield.toString().trimmed().isEmpty());
        const std::optional<double> yieldNumber = noYield ? std::optional<double>(0.0) : NumberOf(yield);
        const std::optional<int16_t> yarnId = idNumber ? ToInt16(*idNumber) : std::nullopt;
        const std::optional<int32_t> yards = yieldNumber ? ToInt32(*yieldNumber) : std::nullopt;
        const std::optional<Currency> costPerPound = CostOf(cost);
        if (!yarnId || !yards || !costPerPound)
            continue;

        const QString nameText = name.toString();
        const QString fiberText = fiber.toString();
        const QString colorText = color.toString();
        // each text is made in one allocation
        const QString tail =
            blank % SpacedWholeOrNot(*yieldNumber) % QLatin1String(" yds/lb  ID:") % SpacedWholeOrNot(*idNumber);
        if (weftItems)
            weftItems->append(QString(blank % colorText % blank % fiberText % blank % nameText % tail));
        if (warpItems)
            warpItems->append(QString(blank % TrimBlanks(colorText) % blank % TrimBlanks(fiberText) % blank %
                                      TrimBlanks(nameText) % tail));

        ++loaded;
        if (state.YarnChoices.size() < loaded)
            state.YarnChoices.resize(loaded);
        YarnChoice& choice = state.Choice(static_cast<int>(loaded));
        choice.YarnId = *yarnId;
        choice.Yield = *yards;
        choice.CostPerPound = *costPerPound;
        if (weftCache) {
            choice.Description = QString(blank % fiberText % blank % nameText);
            choice.Color = QString(blank % colorText);
        } else {
            choice.Description = fiberText + blank + nameText;
            choice.Color = colorText;
        }
    }
    // a loop cut short by damage keeps the yarns read so far; the file is
    // noted, so it is reported and never written
    NoteUnfinishedRead(state.DatabasePath, query.lastError());
}

} // namespace

QStringList LoadYarnChoices(AppState& state, PickListForm form)
{
    QStringList items;
    ReadYarnChoices(state, form == PickListForm::Weft ? &items : nullptr,
                    form == PickListForm::Warp ? &items : nullptr, form);
    return items;
}

YarnChoiceLists LoadBothYarnChoices(AppState& state, PickListForm cacheForm)
{
    YarnChoiceLists lists;
    ReadYarnChoices(state, &lists.weft, &lists.warp, cacheForm);
    return lists;
}

} // namespace carvolin
