// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPersistentModelIndex>
#include <QVariant>
#include <QWidget>

class QContextMenuEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QTimer;

namespace carvolin {

class Dialogs;
class YarnBankModel;
class YarnUnitsProxy;
struct AppState;

// "Yarn Bank Table": every yarn of the bank in one table, in a window of its
// own beside the frame. Words typed into "Find:" keep only the yarns that
// hold them all; a heading sorts by its column; typing into a cell (or F2)
// changes it as the yarn bank page would store it; Enter or a double-click
// opens the yarn on the yarn bank page.
class YarnBankTableWindow final : public QWidget {
    Q_OBJECT
public:
    // With the program's state the yields, costs and quantities on hand follow its units.
    YarnBankTableWindow(Dialogs& dialogs, QWidget* parent = nullptr, AppState* state = nullptr);
    // The units have changed: the yields, costs, quantities on hand and their headers again.
    void ShowUnits();

    // Reads the yarn bank at path afresh (the first rows, the rest as they
    // are scrolled to); a failure is told.
    void Open(const QString& path);

    YarnBankModel& Model() { return *m_model; }
    // The cell being typed into, if any.
    QLineEdit* OpenCell() const;
    QTableView* View() const { return m_view; }

    // Settles a change still being typed into a cell, asking first; false
    // when the user would rather stay.
    bool MayLeave();

signals:
    // The user asks to see this yarn on the yarn bank page.
    void OpenYarn(const QVariant& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OpenCurrent();
    // The sorts of a cell's column, where the heading cannot be clicked.
    void ShowSortMenu(const QContextMenuEvent& event);
    void ShowCount();
    void Refused(const QPersistentModelIndex& index, const QString& typed, const QString& message);

    Dialogs& m_dialogs;
    YarnBankModel* m_model = nullptr;
    YarnUnitsProxy* m_units = nullptr; // what the view shows of the model
    QLineEdit* m_find = nullptr;
    QTableView* m_view = nullptr;
    QLabel* m_count = nullptr;
    QTimer* m_readAhead = nullptr;
    QMenu* m_sortMenu = nullptr; // the headings' sorts, for the keyboard
    QVariant m_keptYarn;         // the yarn the weaver was on while the rows are read or sorted anew
    int m_keptColumn = 0;
};

} // namespace carvolin
