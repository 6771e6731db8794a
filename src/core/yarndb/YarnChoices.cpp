// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnChoices.h"

#include "session/AppState.h"
#include "yarndb/StoredRows.h"
#include "yarndb/YarnDatabase.h"
#include "yarndb/YarnSearch.h"

namespace carvolin {

namespace {

// One pass over the yarns filling the lists asked for; the cache takes
// cacheForm. Rows that other programs left with gaps are offered all the
// same: missing texts are empty, and a missing yield is 0, which adding the
// yarn to the design then refuses with its own message.
void ReadYarnChoices(AppState& state, QStringList* weftItems, QStringList* warpItems, PickListForm cacheForm,
                     bool throughQtSql)
{
    YarnChoiceFiller filler(state, weftItems, warpItems, cacheForm);
    QString name;
    QString fiber;
    QString color;
    QString cost;
    RowsWanted wanted;
    wanted.throughQtSql = throughQtSql;
    ReadStoredRows(state.DatabasePath, wanted, [&](const StoredRow& row) {
        filler.Add({row.Number(IdYarnColumn),
                    row.IsEmpty(YieldYarnColumn) ? std::optional<double>(0.0) : row.Number(YieldYarnColumn),
                    row.Cost(CostYarnColumn, cost), row.Text(DescriptionYarnColumn, name),
                    row.Text(FiberYarnColumn, fiber), row.Text(ColorYarnColumn, color)});
    });
}

} // namespace

QString PickItemSearchText(QStringView item)
{
    // the tail the lists give every item: "  <yield> yds/lb  ID: <number>"
    // or "  <yield> m/kg  ID: <number>"
    const qsizetype id = item.lastIndexOf(u"ID:");
    if (id < 0)
        return YarnSearchText({}, {item});
    const QStringView number = item.mid(id + 3).trimmed();
    QStringView words = item.left(id).trimmed();
    for (const QStringView unit : {QStringView(u"yds/lb"), QStringView(u"m/kg")}) {
        if (words.endsWith(unit)) {
            words = words.chopped(unit.size()).trimmed();
            const qsizetype blank = words.lastIndexOf(u' ');
            words = blank < 0 ? QStringView() : words.left(blank);
            break;
        }
    }
    return YarnSearchText(number, {words});
}

QStringList LoadYarnChoices(AppState& state, PickListForm form)
{
    QStringList items;
    ReadYarnChoices(state, form == PickListForm::Weft ? &items : nullptr,
                    form == PickListForm::Warp ? &items : nullptr, form, false);
    return items;
}

YarnChoiceLists LoadBothYarnChoices(AppState& state, PickListForm cacheForm)
{
    YarnChoiceLists lists;
    ReadYarnChoices(state, &lists.weft, &lists.warp, cacheForm, false);
    return lists;
}

YarnChoiceLists LoadBothYarnChoicesThroughQtSql(AppState& state, PickListForm cacheForm)
{
    YarnChoiceLists lists;
    ReadYarnChoices(state, &lists.weft, &lists.warp, cacheForm, true);
    return lists;
}

} // namespace carvolin
