// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draft/Draft.h"
#include "draft/DraftEditing.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>

#include <functional>
#include <memory>

namespace carvolin {

class DraftFloats;

// The panes of a draft as drafting programs lay them out: the warp's
// colours along the top, the threading under them, the drawdown under the
// threading, the treadling (or liftplan) beside the drawdown and the tie-up
// in the corner between them, the weft's colours down the far side. Only
// the cells in view are drawn, each from the draft's bit sets, so a draft
// of any size scrolls and redraws alike.
class DraftCanvas final : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class Pane { Threading, TieUp, Treadling, WarpColours, WeftColours };

    explicit DraftCanvas(QWidget* parent = nullptr);

    void SetDraft(std::shared_ptr<const Draft> draft);
    const Draft& Shown() const { return m_dragging ? m_working : *m_draft; }

    // Marks the cells of the long floats; none when null.
    void SetFloats(std::shared_ptr<const DraftFloats> floats);

    void SetCellSize(int pixels);
    int CellSize() const { return m_cell; }
    void SetNumbering(int every);
    void SetEndOneAtRight(bool right);
    void SetSeveralTreadles(bool several) { m_severalTreadles = several; }
    // The yarn a click on the colour row or column paints with (-1: none).
    void SetPaintYarn(int yarnIndex) { m_paintYarn = yarnIndex; }

    Pane CurrentPane() const { return m_pane; }
    void SetPane(Pane pane);
    // The cursor of the current pane: the thread (end or pick, from 0) or
    // the treadle (from 1) across, the shaft or treadle (from 1) up.
    int64_t CursorColumn() const { return m_col[static_cast<int>(m_pane)]; }
    int64_t CursorRow() const { return m_row[static_cast<int>(m_pane)]; }
    void SetCursor(Pane pane, int64_t column, int64_t row);

    // The run of ends or picks chosen for the commands: from the anchor to
    // the cursor of the pane's side; the cursor's thread alone when none.
    DraftSide SelectedSide() const;
    int64_t SelectionFirst() const;
    int64_t SelectionCount() const;
    int64_t CursorEnd() const { return m_col[static_cast<int>(Pane::Threading)]; }
    int64_t CursorPick() const { return m_row[static_cast<int>(Pane::Treadling)]; }
    void SelectRun(DraftSide side, int64_t first, int64_t count);

    // What the screen reader hears of the cell under the cursor.
    QString CursorText() const;

    // The rectangle of a cell on the viewport, for tests and the cursor.
    QRect CellRect(Pane pane, int64_t column, int64_t row) const;

    // A cell edit or a drag, done: the draft as it now is and the name of the step.
    std::function<void(Draft, QString)> onEdited;
    // A click or drag on the colours asks the threads to be painted.
    std::function<void(DraftSide, int64_t, int64_t)> onPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    struct Layout {
        int numberHeight = 0, numberWidth = 0;
        QRect warpColours, threading, tieUp, drawdown, treadling, weftColours;
        int64_t firstEnd = 0, endsShown = 0, firstPick = 0, picksShown = 0;
    };
    Layout Geometry() const;
    void UpdateScrollBars();
    struct Hit {
        Pane pane;
        int64_t column;
        int64_t row;
    };
    std::optional<Hit> HitAt(QPoint p) const;
    int64_t EndX(const Layout& l, int64_t end) const; // left edge of an end's column
    int TieColumns() const;
    bool CellOn(const Draft& d, Pane pane, int64_t column, int64_t row) const;
    void SetCell(Draft& d, Pane pane, int64_t column, int64_t row, bool on) const;
    void Move(int dx, int dy, bool extend, bool far, bool page);
    void EnsureVisible();
    void Announce();
    void ToggleAtCursor();
    // The name an edit of a pane's cells goes by in messages.
    QString PaneCaption(Pane pane) const;
    QImage PaneImage(const Layout& l, Pane pane) const;

    std::shared_ptr<const Draft> m_draft;
    std::shared_ptr<const DraftFloats> m_floats;
    Draft m_working; // the draft as a drag leaves it, till the button comes up
    bool m_dragging = false;
    bool m_dragOn = true;
    Pane m_dragPane = Pane::Threading;
    int64_t m_dragStart = 0;
    int m_cell = 12;
    int m_numbering = 4;
    bool m_endOneAtRight = true;
    bool m_severalTreadles = false;
    int m_paintYarn = -1;
    Pane m_pane = Pane::Threading;
    // by Pane: threading (end, shaft), tie-up (treadle, shaft), treadling
    // (treadle or shaft, pick), warp colours (end, 0), weft colours (0, pick)
    int64_t m_col[5] = {0, 1, 1, 0, 0};
    int64_t m_row[5] = {1, 1, 0, 0, 0};
    // the other end of the chosen run of ends and of picks; -1 for none
    int64_t m_endAnchor = -1;
    int64_t m_pickAnchor = -1;
};

} // namespace carvolin
