// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridView.h"

#include "app/Page.h"
#include "app/Twips.h"
#include "common/NumberEntry.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace carvolin {

GridTableModel::GridTableModel(GridModel& grid, QObject* parent) : QAbstractTableModel(parent), m_grid(grid)
{
    connect(&m_grid, &GridModel::CellChanged, this, &GridTableModel::OnCellChanged);
    connect(&m_grid, &GridModel::ShapeChanged, this, &GridTableModel::OnShapeChanged);
}

int GridTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_grid.Rows() - m_grid.FixedRows();
}

int GridTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_grid.Cols() - m_grid.FixedCols();
}

QVariant GridTableModel::CellData(const GridCell& cell, int column, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // the grid keeps the program's own forms, which the sheet, the
        // files and the exports use; the weaver reads its figures as the
        // locale writes them
        return LocalFigureText(cell.text);
    case Qt::FontRole: {
        if (!cell.bold && !cell.underline)
            return {};
        QFont f;
        f.setBold(cell.bold);
        f.setUnderline(cell.underline);
        return f;
    }
    case Qt::ForegroundRole:
        if (cell.foreColor == ColorDefault)
            return {};
        return QColor(static_cast<int>(cell.foreColor & 0xFF), static_cast<int>((cell.foreColor >> 8) & 0xFF),
                      static_cast<int>((cell.foreColor >> 16) & 0xFF));
    case Qt::TextAlignmentRole: {
        const int code = cell.alignment != AlignGeneral ? cell.alignment : m_grid.ColAlignment(column);
        if (code == AlignRightTop)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignTop));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }
    default:
        return {};
    }
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + m_grid.FixedRows();
    const int col = index.column() + m_grid.FixedCols();
    return CellData(m_grid.At(row, col), col, role);
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (m_grid.FixedRows() == 0)
            return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
        const int col = section + m_grid.FixedCols();
        if (role == Qt::AccessibleTextRole && m_grid.At(0, col).text.trimmed().isEmpty())
            if (const auto name = m_headerNames.constFind(col); name != m_headerNames.constEnd())
                return *name;
        return CellData(m_grid.At(0, col), col, role);
    }
    if (m_grid.FixedCols() == 0)
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    const int row = section + m_grid.FixedRows();
    return CellData(m_grid.At(row, 0), 0, role);
}

void GridTableModel::OnCellChanged(int row, int col)
{
    const int r = row - m_grid.FixedRows();
    const int c = col - m_grid.FixedCols();
    if (r < 0 && c < 0)
        return;
    if (r < 0) {
        emit headerDataChanged(Qt::Horizontal, c, c);
    } else if (c < 0) {
        emit headerDataChanged(Qt::Vertical, r, r);
    } else {
        const QModelIndex i = index(r, c);
        emit dataChanged(i, i);
    }
}

void GridTableModel::OnShapeChanged()
{
    beginResetModel();
    endResetModel();
}

GridView::GridView(GridModel& grid, QWidget* parent) : QTableView(parent), m_model(grid)
{
    setModel(&m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Tab and Shift+Tab go on to the page's other controls; the arrow keys
    // move from cell to cell
    setTabKeyNavigation(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setHighlightSections(false);
    connect(this, &QTableView::doubleClicked, this, &GridView::OnDoubleClicked);
    connect(this, &QTableView::clicked, this, &GridView::OnClicked);
    connect(&m_model, &QAbstractItemModel::modelReset, this, &GridView::ApplyWidths);
    connect(&m_model, &QAbstractItemModel::dataChanged, this, &GridView::ScheduleFit);
    connect(&m_model, &QAbstractItemModel::headerDataChanged, this, &GridView::ScheduleFit);
    // the table's corner button shows no text of its own
    if (auto* corner = findChild<QAbstractButton*>()) {
        m_corner = new QLabel(corner);
        m_corner->setObjectName(QStringLiteral("CornerCell"));
        m_corner->setContentsMargins(3, 0, 3, 0);
        m_corner->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* layout = new QHBoxLayout(corner);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_corner);
        corner->setObjectName(QStringLiteral("CornerButton"));
    }
    connect(&grid, &GridModel::CellChanged, this, [this](int row, int col) {
        if (row == 0 && col == 0)
            UpdateCorner();
    });
    SizeRows();
    ApplyWidths();
}

void GridView::SizeRows()
{
    // rows as tall as the font needs, and no taller than designed where it fits
    const int line = fontMetrics().height() + 3;
    verticalHeader()->setMinimumSectionSize(line);
    verticalHeader()->setDefaultSectionSize(std::max(line, TwipsToPixelsY(225)));
    horizontalHeader()->setFixedHeight(std::max(line + 2, TwipsToPixelsY(255)));
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && currentIndex().isValid()) {
        OnDoubleClicked(currentIndex());
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        SizeRows();
        ScheduleFit();
    }
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    ScheduleFit();
}

void GridView::ScheduleFit()
{
    if (m_fitPending)
        return;
    m_fitPending = true;
    QTimer::singleShot(0, this, [this] {
        m_fitPending = false;
        FitColumns();
    });
}

void GridView::FitColumns()
{
    GridModel& g = m_model.Grid();
    const int fixed = g.FixedCols(); // shown as the row header, which is fitted with the rest
    const int count = g.Cols();
    if (count <= fixed)
        return;
    QList<int> designed(count);
    const int defaultWidth = TwipsToPixelsX(960);
    for (int c = 0; c < count; ++c) {
        const int w = g.ColWidth(c);
        designed[c] = w < 0 ? defaultWidth : TwipsToPixelsX(w);
    }
    int room = width() - 2 * frameWidth();
    const int bodyHeight =
        height() - 2 * frameWidth() - (g.FixedRows() > 0 ? horizontalHeader()->height() : 0);
    if (verticalHeader()->length() > bodyHeight)
        room -= verticalScrollBar()->sizeHint().width();
    const int wanted = std::accumulate(designed.begin(), designed.end(), 0);
    QList<int> widths = designed;
    if (wanted > room && room > 0) {
        // the room each column's texts need: their leading blanks count,
        // the blanks that pad them out do not
        QFont bold = font();
        bold.setBold(true);
        const QFontMetrics plain(font());
        const QFontMetrics heavy(bold);
        const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 6;
        QList<int> needed(count);
        for (int c = 0; c < count; ++c) {
            int w = 0;
            for (int r = 0; r < g.Rows(); ++r) {
                const GridCell& cell = g.At(r, c);
                QString text = cell.text;
                while (!text.isEmpty() && text.back().isSpace())
                    text.chop(1);
                if (!text.isEmpty())
                    w = std::max(w, (cell.bold || r < g.FixedRows() ? heavy : plain).horizontalAdvance(text));
            }
            needed[c] = std::min(designed[c], w + margins);
        }
        const int least = std::accumulate(needed.begin(), needed.end(), 0);
        if (least >= room) {
            for (int c = 0; c < count; ++c)
                widths[c] = needed[c] * room / least;
        } else {
            // what is left over goes to the columns in proportion to what they lost
            const int spare = room - least;
            const int lost = wanted - least;
            for (int c = 0; c < count; ++c)
                widths[c] = needed[c] + (designed[c] - needed[c]) * spare / std::max(1, lost);
        }
    } else if (const int grown = std::min(Page::Growth(this).width(), room - wanted);
               grown > 0 && wanted > 0) {
        // a grid enlarged with its page gives the extra width to its columns
        // in proportion to their designed widths, the last taking what is left
        int given = 0;
        for (int c = 0; c < count; ++c) {
            const int share = c + 1 < count ? designed[c] * grown / wanted : grown - given;
            widths[c] += share;
            given += share;
        }
    }
    // A text longer than its column ("Heather Moss" in the colours) takes
    // the room the other columns do not use, so nothing is cut that fits.
    {
        QFont bold = font();
        bold.setBold(true);
        const QFontMetrics plain(font());
        const QFontMetrics heavy(bold);
        const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 6;
        QList<int> need(count, 0);
        for (int c = 0; c < count; ++c) {
            for (int r = 0; r < g.Rows(); ++r) {
                const GridCell& cell = g.At(r, c);
                QString text = cell.text;
                while (!text.isEmpty() && text.back().isSpace())
                    text.chop(1);
                if (!text.isEmpty())
                    need[c] = std::max(
                        need[c],
                        (cell.bold || r < g.FixedRows() ? heavy : plain).horizontalAdvance(text) + margins);
            }
        }
        int short_ = 0;
        int spare = 0;
        for (int c = 0; c < count; ++c) {
            short_ += std::max(0, need[c] - widths[c]);
            spare += std::max(0, widths[c] - need[c]);
        }
        const int moved = std::min(short_, spare);
        if (moved > 0) {
            int taken = 0;
            int given = 0;
            for (int c = 0; c < count; ++c) {
                if (widths[c] > need[c]) {
                    const int take = (widths[c] - need[c]) * moved / spare;
                    widths[c] -= take;
                    taken += take;
                }
            }
            for (int c = 0; c < count && given < taken; ++c) {
                if (need[c] > widths[c]) {
                    const int give = std::min(need[c] - widths[c], taken - given);
                    widths[c] += give;
                    given += give;
                }
            }
        }
    }
    if (fixed > 0)
        verticalHeader()->setFixedWidth(std::accumulate(widths.begin(), widths.begin() + fixed, 0));
    for (int c = fixed; c < count; ++c)
        setColumnWidth(c - fixed, widths[c]);
}

QString GridView::CornerText() const
{
    const GridModel& g = m_model.Grid();
    return g.FixedRows() > 0 && g.FixedCols() > 0 ? g.At(0, 0).text.trimmed() : QString();
}

void GridView::UpdateCorner()
{
    if (!m_corner)
        return;
    const GridModel& g = m_model.Grid();
    const GridCell& cell = g.At(0, 0);
    m_corner->setText(CornerText().isEmpty() ? QString() : cell.text);
    // the corner is a button of its own too, named the same
    m_corner->parentWidget()->setAccessibleName(CornerText());
    QFont f = font();
    f.setBold(cell.bold);
    f.setUnderline(cell.underline);
    m_corner->setFont(f);
    m_corner->setAlignment(cell.alignment == AlignRightTop ? Qt::AlignRight | Qt::AlignTop
                                                           : Qt::AlignLeft | Qt::AlignVCenter);
}

int GridView::ModelRow(const QModelIndex& index) const
{
    return index.row() + m_model.Grid().FixedRows();
}

int GridView::ModelCol(const QModelIndex& index) const
{
    return index.column() + m_model.Grid().FixedCols();
}

void GridView::ApplyWidths()
{
    GridModel& g = m_model.Grid();
    verticalHeader()->setVisible(g.FixedCols() > 0);
    horizontalHeader()->setVisible(g.FixedRows() > 0);
    const int defaultWidth = TwipsToPixelsX(960);
    for (int c = g.FixedCols(); c < g.Cols(); ++c) {
        const int w = g.ColWidth(c);
        setColumnWidth(c - g.FixedCols(), w < 0 ? defaultWidth : TwipsToPixelsX(w));
    }
    if (g.FixedCols() > 0) {
        const int w = g.ColWidth(0);
        verticalHeader()->setFixedWidth(w < 0 ? defaultWidth : TwipsToPixelsX(w));
    }
    UpdateCorner();
    ScheduleFit();
}

void GridView::OnDoubleClicked(const QModelIndex& index)
{
    GridModel& g = m_model.Grid();
    g.SetRow(ModelRow(index));
    g.SetCol(ModelCol(index));
    emit DblClick();
}

void GridView::OnClicked(const QModelIndex& index)
{
    GridModel& g = m_model.Grid();
    g.SetRow(ModelRow(index));
    g.SetCol(ModelCol(index));
    emit Click();
}

} // namespace carvolin
