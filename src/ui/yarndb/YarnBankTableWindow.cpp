// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnBankTableWindow.h"

#include "app/BringToFront.h"
#include "common/Dialogs.h"
#include "session/AppState.h"
#include "yarndb/YarnBankModel.h"
#include "yarndb/YarnSearch.h"
#include "yarndb/YarnUnitsProxy.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace carvolin {

YarnBankTableWindow::YarnBankTableWindow(Dialogs& dialogs, QWidget* parent, AppState* state)
    : QWidget(parent, Qt::Window), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("YarnBankTable"));
    setWindowTitle(tr("Yarn Bank Table"));
    setAccessibleName(tr("Yarn Bank Table"));
    auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    closeKey->setContext(Qt::WindowShortcut);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    m_model = new YarnBankModel(this);
    m_units = new YarnUnitsProxy(state, state ? &state->Typed : nullptr, this);
    m_units->setSourceModel(m_model);

    auto* findLabel = new QLabel(tr("&Find:"), this);
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("FindBox"));
    m_find->setAccessibleName(tr("Find"));
    m_find->setPlaceholderText(tr("Words of the yarn, such as navy cotton 5/2"));
    m_find->setClearButtonEnabled(true);
    findLabel->setBuddy(m_find);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("YarnCount"));

    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("YarnTable"));
    m_view->setAccessibleName(tr("Yarns"));
    m_view->setModel(m_units);
    // no sort until a heading is chosen: the yarns come in the order of
    // their numbers, read as they are scrolled to
    m_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_view->horizontalHeader()->setSortIndicatorShown(false);
    m_view->setSortingEnabled(true);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    // a double-click opens the yarn; a cell is changed by typing into it or by F2
    m_view->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    const int character = m_view->fontMetrics().averageCharWidth();
    const int widths[] = {7, 24, 16, 16, 6, 10, 9, 10, 24, 40};
    static_assert(std::size(widths) == YarnBankModel::ColumnCount, "a width for every column");
    // never narrower than its heading ("Yield - Yards/Pound" would be cut)
    int columnsWidth = 0;
    for (int column = 0; column < YarnBankModel::ColumnCount; ++column) {
        m_view->setColumnWidth(column, std::max(widths[column] * character + 12,
                                                m_view->horizontalHeader()->sectionSizeHint(column)));
        columnsWidth += m_view->columnWidth(column);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(findLabel);
    top->addWidget(m_find, 1);
    top->addWidget(m_count);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_view, 1);
    // wide enough for every column, notes included, as far as the screen allows
    const QMargins margins = layout->contentsMargins();
    const int wanted = columnsWidth + 2 * m_view->frameWidth() +
                       m_view->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
    resize(std::min(wanted, screen()->availableGeometry().width()), 560);

    connect(m_find, &QLineEdit::textChanged, this, [this](const QString& typed) {
        // other words start from the first yarn they find
        if (SearchWords(typed) != SearchWords(m_model->Filter())) {
            m_view->setCurrentIndex(QModelIndex());
            m_keptYarn = QVariant();
        }
        m_model->SetFilter(typed);
        ShowCount();
    });
    connect(m_view->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this] { m_view->horizontalHeader()->setSortIndicatorShown(true); });
    // The headings sort at a click; from the keyboard, the Menu key (or
    // Shift+F10) on a cell offers the same sorts by the cell's column.
    m_sortMenu = new QMenu(this);
    m_sortMenu->setObjectName(QStringLiteral("SortMenu"));
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        QAction* sort = m_sortMenu->addAction(QString());
        sort->setObjectName(order == Qt::AscendingOrder ? QStringLiteral("SortUp")
                                                        : QStringLiteral("SortDown"));
        connect(sort, &QAction::triggered, this, [this, order] {
            if (const QModelIndex current = m_view->currentIndex(); current.isValid())
                m_view->sortByColumn(current.column(), order);
        });
    }
    // Coming back to the table reads it afresh, and a sort orders it anew; the
    // weaver stays on the yarn and the column they were on, so what they
    // type next changes that yarn and not the one now in its row.
    // A yarn past the first rows read is found again when the reading on
    // brings it.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (const QModelIndex current = m_view->currentIndex(); current.isValid()) {
            m_keptYarn = m_model->KeyAt(current.row());
            m_keptColumn = current.column();
        }
    });
    const auto findKeptYarn = [this] {
        if (m_keptYarn.isNull())
            return;
        if (m_view->currentIndex().isValid()) {
            m_keptYarn = QVariant(); // the weaver has moved on
            return;
        }
        if (const int row = m_model->RowOfKey(m_keptYarn); row >= 0) {
            m_view->setCurrentIndex(m_units->index(row, m_keptColumn));
            m_view->scrollTo(m_view->currentIndex());
            m_keptYarn = QVariant();
        } else if (!m_model->canFetchMore({})) {
            m_keptYarn = QVariant(); // gone from the bank
        }
    };
    connect(m_model, &QAbstractItemModel::modelReset, this, findKeptYarn);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, findKeptYarn);
    connect(m_model, &QAbstractItemModel::modelReset, this, &YarnBankTableWindow::ShowCount);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &YarnBankTableWindow::ShowCount);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &YarnBankTableWindow::ShowCount);
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this] { OpenCurrent(); });
    // told after the cell's editor has closed, so it can be opened again
    connect(m_units, &YarnUnitsProxy::FigureRefused, this,
            [this](const QModelIndex& index, const QString& typed, const QString& message) {
                const QPersistentModelIndex cell(index);
                QTimer::singleShot(0, this, [this, cell, typed, message] { Refused(cell, typed, message); });
            });
    m_units->SetConfirm([this](const QString& question) {
        return m_dialogs.Message(question, MessageButtons::YesNo, tr("Check The Figure")) ==
               MessageAnswer::Yes;
    });
    connect(m_model, &YarnBankModel::EditRefused, this,
            [this](const QModelIndex& index, const QString& typed, const QString& message) {
                const QPersistentModelIndex cell(m_units->mapFromSource(index));
                const QString shown = m_units->ShownText(cell, typed);
                QTimer::singleShot(0, this, [this, cell, shown, message] { Refused(cell, shown, message); });
            });
    m_find->installEventFilter(this);
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);

    m_readAhead = new QTimer(this);
    m_readAhead->setInterval(0);
    // told once the model has finished the step that failed, not inside it
    connect(
        m_model, &YarnBankModel::ReadingStopped, this,
        [this](const QString& message) {
            m_readAhead->stop();
            ShowCount();
            m_dialogs.Message(message);
        },
        Qt::QueuedConnection);
    connect(m_readAhead, &QTimer::timeout, this, [this] {
        m_model->ReadAhead();
        if (!m_model->canFetchMore({})) {
            m_readAhead->stop();
            ShowCount();
        }
    });
}

void YarnBankTableWindow::ShowUnits()
{
    m_units->UnitsChanged();
}

void YarnBankTableWindow::Open(const QString& path)
{
    m_readAhead->stop();
    if (const TableReadResult r = m_model->Open(path); !r && !r.message.isEmpty())
        m_dialogs.Message(r.message);
    ShowCount();
    // The yarns are read on while the weaver looks, so a word typed finds
    // at once among those read and the rest as they come.
    if (m_model->canFetchMore({}))
        m_readAhead->start();
}

void YarnBankTableWindow::ShowCount()
{
    const int shown = m_model->rowCount();
    if (m_model->Filter().trimmed().isEmpty())
        m_count->setText(m_model->HasReadAll() ? tr("%1 yarns").arg(shown)
                                               : tr("%1 yarns so far").arg(shown));
    else
        m_count->setText(
            (m_model->HasReadAll() ? tr("%1 of %2 yarns found") : tr("%1 of %2 yarns found so far"))
                .arg(shown)
                .arg(m_model->HeldCount()));
}

void YarnBankTableWindow::OpenCurrent()
{
    QModelIndex index = m_view->currentIndex();
    if (!index.isValid() && m_model->rowCount() > 0)
        index = m_model->index(0, 0);
    if (!index.isValid())
        return;
    emit OpenYarn(m_model->KeyAt(index.row()));
}

void YarnBankTableWindow::ShowSortMenu(const QContextMenuEvent& event)
{
    // a click sorts by the cell clicked; the keyboard by the cell it is on
    QModelIndex cell = m_view->currentIndex();
    if (event.reason() == QContextMenuEvent::Mouse) {
        cell = m_view->indexAt(m_view->viewport()->mapFromGlobal(event.globalPos()));
        if (cell.isValid())
            m_view->setCurrentIndex(cell);
    }
    if (!cell.isValid())
        return;
    const QString heading = m_units->headerData(cell.column(), Qt::Horizontal, Qt::DisplayRole).toString();
    const QList<QAction*> sorts = m_sortMenu->actions();
    //: %1 is a column heading of the yarn bank table
    sorts[0]->setText(tr("&Sort By %1").arg(heading));
    //: %1 is a column heading of the yarn bank table
    sorts[1]->setText(tr("Sort By %1, &Reversed").arg(heading));
    const QPoint at = event.reason() == QContextMenuEvent::Mouse
                          ? event.globalPos()
                          : m_view->viewport()->mapToGlobal(m_view->visualRect(cell).center());
    m_sortMenu->popup(at);
}

bool YarnBankTableWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && watched == m_view->viewport()) {
        // a cell too narrow for its text, a long note above all, shows it whole in its tip
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex cell = m_view->indexAt(help->pos());
        const QString text = cell.data().toString();
        if (cell.isValid() && !text.isEmpty() &&
            m_view->sizeHintForIndex(cell).width() > m_view->visualRect(cell).width())
            QToolTip::showText(help->globalPos(), text, m_view->viewport(), m_view->visualRect(cell));
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::ContextMenu && (watched == m_view || watched == m_view->viewport())) {
        ShowSortMenu(*static_cast<QContextMenuEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == m_find && key->key() == Qt::Key_Down && m_model->rowCount() > 0) {
            // before the focus, which would put a table without a current cell on its first one
            if (!m_view->currentIndex().isValid())
                m_view->setCurrentIndex(m_units->index(0, YarnBankModel::DescriptionColumn));
            m_view->setFocus();
            return true;
        }
        if (watched == m_find && enter) {
            OpenCurrent();
            return true;
        }
        // as in the weft and warp lists, Esc lets the words go and shows every yarn
        if (watched == m_find && key->key() == Qt::Key_Escape && !m_find->text().isEmpty()) {
            m_find->clear();
            return true;
        }
        // Shift+F10 is the Menu key of keyboards without one
        if (watched == m_view && key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier &&
            !OpenCell()) {
            const QPoint cell = m_view->visualRect(m_view->currentIndex()).center();
            ShowSortMenu(
                QContextMenuEvent(QContextMenuEvent::Keyboard, cell, m_view->viewport()->mapToGlobal(cell)));
            return true;
        }
        // The Enter that stores a cell comes on to the table once the cell
        // has let it go; it stores, and opens nothing.
        if (watched == m_view && enter && !OpenCell()) {
            OpenCurrent();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QLineEdit* YarnBankTableWindow::OpenCell() const
{
    // a closed cell's editor may wait hidden to be deleted
    for (QLineEdit* editor : m_view->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisibleTo(m_view))
            return editor;
    return nullptr;
}

bool YarnBankTableWindow::MayLeave()
{
    QLineEdit* editor = OpenCell();
    const QModelIndex index = m_view->currentIndex();
    if (!editor || !index.isValid() || editor->text() == index.data(Qt::EditRole).toString())
        return true;
    QStringList name;
    for (int column :
         {YarnBankModel::FibreColumn, YarnBankModel::DescriptionColumn, YarnBankModel::ColourColumn}) {
        const QString text = m_model->index(index.row(), column).data().toString().trimmed();
        if (!text.isEmpty())
            name << text;
    }
    switch (m_dialogs.Message(tr("Save Changes To This Yarn?\n%1").arg(name.join(u' ')),
                              MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes: {
        // a refusal leaves the typing in its cell, to be mended
        if (const RecordChangeResult r = m_units->Store(index, editor->text()); !r) {
            if (!r.message.isEmpty())
                m_dialogs.Message(m_units->MessageInUnits(r.message));
            return false;
        }
        editor->setText(index.data(Qt::EditRole).toString());
        m_view->setFocus();
        return true;
    }
    case MessageAnswer::No:
        // the editor goes without storing what it holds
        editor->setText(index.data(Qt::EditRole).toString());
        m_view->setFocus();
        return true;
    default:
        return false;
    }
}

void YarnBankTableWindow::keyPressEvent(QKeyEvent* event)
{
    // closed from the keyboard as the guide is; an Esc that a cell being
    // edited or the words of the find box take never comes here
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void YarnBankTableWindow::closeEvent(QCloseEvent* event)
{
    if (!MayLeave()) {
        event->ignore();
        return;
    }
    // a closed table reads no further; opening it again reads afresh
    m_readAhead->stop();
    QWidget::closeEvent(event);
}

void YarnBankTableWindow::Refused(const QPersistentModelIndex& index, const QString& typed,
                                  const QString& message)
{
    if (!message.isEmpty())
        m_dialogs.Message(m_units->MessageInUnits(message));
    if (!index.isValid())
        return;
    // Told while another window of the program had the keyboard, the message
    // stood over that one; the keys typed next belong to the cell, not to a
    // box of the page.
    BringToFront(this);
    // what was typed comes back into the cell, to be mended or let go with Esc
    m_view->setCurrentIndex(index);
    m_view->edit(index);
    if (QLineEdit* editor = OpenCell())
        editor->setText(typed);
}

} // namespace carvolin
