// SPDX-License-Identifier: GPL-3.0-or-later
#include "MaterialCsv.h"

#include "common/NumberText.h"
#include "materials/MaterialBill.h"
#include "session/AppState.h"
#include "units/ShownFigures.h"

#include <QCoreApplication>

namespace carvolin {

namespace {

// A figure as the list shows it, without the padding and with a zero before
// a bare point (" .125 " becomes "0.125"), so a spreadsheet reads a number.
QString Figure(const QString& cell)
{
    QString text = cell.trimmed();
    if (text.startsWith(u'.'))
        text.prepend(u'0');
    else if (text.startsWith(QStringLiteral("-.")))
        text.insert(1, u'0');
    return text;
}

} // namespace

QList<QStringList> MaterialTable(const AppState& state)
{
    const GridModel& g = state.MaterialGrid;
    // the headings in the language of the texts in use (English, for other
    // programs, while EnglishTexts lives), as every word of the table
    QStringList header{QCoreApplication::translate("MaterialCsv", "Row")};
    for (int c = 0; c < MaterialGridCols; ++c)
        header << MaterialColumnHeading(c, state.Units).trimmed();
    header << (state.Units == UnitSystem::Metric ? QCoreApplication::translate("MaterialCsv", "Metres Woven")
                                                 : QCoreApplication::translate("MaterialCsv", "Yards Woven"));
    QList<QStringList> table{header};

    const int n = state.Design.WeftYarnCount;
    const int m = state.Design.WarpYarnCount;
    if (state.MaterialRowCount != n + m + 13 || g.Rows() < n + m + 9 || g.Cols() < MaterialGridCols)
        return table;
    const QString length =
        ShownBoxText(PlainText(state.Design.WarpLength), Quantity::Length, state.Units, state.Typed);

    auto add = [&](const QString& kind, int row, bool yarn) {
        QStringList line{kind};
        for (int c = 0; c < MaterialGridCols; ++c) {
            const QString cell = g.TextAt(row, c);
            if (c == 0)
                line << (yarn ? cell.trimmed() : QString());
            else if (c == 1)
                line << cell.trimmed();
            else
                line << Figure(cell);
        }
        line << length;
        table.append(line);
    };
    for (int i = 1; i <= n; ++i)
        add(QCoreApplication::translate("MaterialCsv", "Weft Yarn"), i + 2, true);
    add(QCoreApplication::translate("MaterialCsv", "Weft Totals"), n + 3, false);
    for (int j = 1; j <= m; ++j)
        add(QCoreApplication::translate("MaterialCsv", "Warp Yarn"), n + 5 + j, true);
    add(QCoreApplication::translate("MaterialCsv", "Warp Totals"), n + m + 6, false);
    add(QCoreApplication::translate("MaterialCsv", "Fabric Totals"), n + m + 8, false);
    return table;
}

} // namespace carvolin
