// SPDX-License-Identifier: GPL-3.0-or-later
#include "DraftCanvas.h"

#include "draft/FloatCheck.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace carvolin {

namespace {

// Shows a weaving draft as a scrolled set of panes and lets mouse and keyboard edit it. Geometry
// places the panes from the cell size and scroll bars; painting, HitAt and CellRect all work from
// that layout, so they have to agree on it. Edits are made on a copy and handed out through
// onEdited, colour runs through onPaint, and SetDraft brings in a new draft. Ends and picks count
// from 0, shafts and treadles from 1. A chosen run reaches from an anchor, -1 when there is none,
// to the cursor.
constexpr QRgb SetCellColour = 0xff202020;
constexpr QRgb EmptyCellColour = 0xffffffff;
constexpr QRgb FloatMark = 0xffe0201a;

// Averages each channel with FloatMark, whose channels are 224, 32 and 26. White (255, 255, 255)
// becomes (239, 143, 140), and a dark thread of (48, 48, 48) becomes (136, 40, 37), so marked warp
// and weft can still be told apart.
QRgb Tinted(QRgb c)
{
    // a long float shows through its own colour, half way to red
    return qRgb((qRed(c) + qRed(FloatMark)) / 2, (qGreen(c) + qGreen(FloatMark)) / 2,
                (qBlue(c) + qBlue(FloatMark)) / 2);
}

// Looks up the colour of thread i in two steps, thread to palette index and index to colour. A
// thread past the end of the list, or an index outside the palette, gives the caller's fallback
// instead of reading out of bounds.
QRgb PaletteRgb(const Draft& d, const std::vector<int>& colours, size_t i, QRgb otherwise)
{
    if (i >= colours.size())
        return otherwise;
    const int c = colours[i];
    if (c < 0 || c >= static_cast<int>(d.palette.size()))
        return otherwise;
    return d.palette[static_cast<size_t>(c)].rgb();
}

// A liftplan names the shafts for each pick directly, so there is no tie-up to draw, click or tab
// to.
bool HasTieUp(const Draft& d)
{
    return !d.liftplan;
}

} // namespace

// Starts with a small draft already in place, because Geometry, painting and the cursor text
// dereference m_draft without checking it.
DraftCanvas::DraftCanvas(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("DraftPanes"));
    setFocusPolicy(Qt::StrongFocus);
    // Tells Qt not to clear the background before a paint, which is why paintEvent fills the whole
    // viewport itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events arrive just while a button is held, which is when
    // mouseMoveEvent has work to do.
    viewport()->setMouseTracking(false);
    m_draft = std::make_shared<const Draft>(StartDraft(8, 8, 4, 4, true));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    Announce();
}

// Takes over a new draft, with a null one replaced by the start draft, and drops a drag in
// progress. Cursors and anchors are fitted to the new size before the scroll bars and the
// announced text are worked out from them.
void DraftCanvas::SetDraft(std::shared_ptr<const Draft> draft)
{
    m_draft = draft ? std::move(draft) : std::make_shared<const Draft>(StartDraft(8, 8, 4, 4, true));
    m_dragging = false;
    const Draft& d = *m_draft;
    // cursors and runs stay inside the draft as it now is
    auto clampPane = [&](Pane p, int64_t cols, int64_t rowsFrom, int64_t rows) {
        auto i = static_cast<int>(p);
        // Tie-up and treadling columns are shaft or treadle numbers and start at 1; the other
        // panes' columns are thread indexes from 0.
        m_col[i] = std::clamp<int64_t>(m_col[i], p == Pane::TieUp || p == Pane::Treadling ? 1 : 0,
                                       std::max<int64_t>(cols, 1));
        // The upper bound is raised to the lower one where needed, as std::clamp is undefined when
        // they cross. A draft with no picks passes rows as -1, which becomes 0 here.
        m_row[i] = std::clamp<int64_t>(m_row[i], rowsFrom, std::max<int64_t>(rows, rowsFrom));
    };
    clampPane(Pane::Threading, d.Ends() - 1, 1, d.shafts);
    clampPane(Pane::TieUp, d.treadles, 1, d.shafts);
    clampPane(Pane::Treadling, TieColumns(), 0, d.Picks() - 1);
    clampPane(Pane::WarpColours, d.Ends() - 1, 0, 0);
    clampPane(Pane::WeftColours, 0, 0, d.Picks() - 1);
    // clampPane lets a column of 1 through, but the weft colour bar has the single column 0.
    m_col[static_cast<int>(Pane::WeftColours)] = 0;
    // A run whose fixed thread no longer exists is dropped rather than shortened.
    if (m_endAnchor >= d.Ends())
        m_endAnchor = -1;
    if (m_pickAnchor >= d.Picks())
        m_pickAnchor = -1;
    // A cursor left in the tie-up would be in a pane that a liftplan does not draw.
    if (m_pane == Pane::TieUp && !HasTieUp(d))
        m_pane = Pane::Treadling;
    UpdateScrollBars();
    viewport()->update();
    Announce();
}

// A null pointer is accepted and turns the marks off, since paintEvent tests m_floats before
// asking it about a cell.
void DraftCanvas::SetFloats(std::shared_ptr<const DraftFloats> floats)
{
    m_floats = std::move(floats);
    viewport()->update();
}

// Keeps cells between 2 and 40 pixels. The scroll bars are updated first because EnsureVisible
// takes the number of threads that fit from their page steps.
void DraftCanvas::SetCellSize(int pixels)
{
    m_cell = std::clamp(pixels, 2, 40);
    UpdateScrollBars();
    EnsureVisible();
    viewport()->update();
}

// paintEvent takes remainders by this value for the darker lines and the numbers, so it has to be
// non-zero.
void DraftCanvas::SetNumbering(int every)
{
    m_numbering = every;
    viewport()->update();
}

void DraftCanvas::SetEndOneAtRight(bool right)
{
    m_endOneAtRight = right;
    viewport()->update();
}

// Width of the pane beside the drawdown in columns: one per shaft for a liftplan, one per treadle
// otherwise.
int DraftCanvas::TieColumns() const
{
    return m_draft->liftplan ? m_draft->shafts : m_draft->treadles;
}

// Works out where the panes lie for the present scroll position. From the top come the end
// numbers, the warp colours, the threading and the drawdown; the tie-up, treadling, weft colours
// and pick numbers stand to the right. The pane rectangles shrink to the threads shown, so a click
// beyond the last end or pick hits nothing.
DraftCanvas::Layout DraftCanvas::Geometry() const
{
    const Draft& d = Shown();
    Layout l;
    const int c = m_cell;
    // The gap between panes is half a cell but at least 3 pixels: 6 for cells of 12, and 3 for
    // cells of 2.
    const int half = std::max(3, c / 2);
    const QFontMetrics fm(font());
    l.numberHeight = fm.height() + 2;
    l.numberWidth = fm.horizontalAdvance(QStringLiteral("000000")) + 4;
    const int tie = TieColumns() * c;
    // Space taken beside and above the drawdown. UpdateScrollBars repeats both sums, and they must
    // stay equal, or the last threads could not be scrolled into view.
    const int rightBand = half + tie + half + c + 2 + l.numberWidth;
    const int topBand = l.numberHeight + c + half + d.shafts * c + half;
    const QSize vp = viewport()->size();
    // In a window too small for the side panes the division gives zero or less; at least one
    // thread is still counted as fitting.
    const int64_t endsFit = std::max(1, (vp.width() - rightBand) / c);
    const int64_t picksFit = std::max(1, (vp.height() - topBand) / c);
    // Held to the last thread, because painting uses these values as indexes into the draft's
    // lists.
    l.firstEnd = std::min<int64_t>(horizontalScrollBar()->value(), std::max<int64_t>(0, d.Ends() - 1));
    l.firstPick = std::min<int64_t>(verticalScrollBar()->value(), std::max<int64_t>(0, d.Picks() - 1));
    l.endsShown = std::clamp<int64_t>(d.Ends() - l.firstEnd, 0, endsFit);
    l.picksShown = std::clamp<int64_t>(d.Picks() - l.firstPick, 0, picksFit);
    const int areaW = static_cast<int>(l.endsShown) * c;
    const int picksH = static_cast<int>(l.picksShown) * c;
    l.warpColours = QRect(0, l.numberHeight, areaW, c);
    // QRect::bottom() is the last row inside the rectangle, hence the 1 added before the gap. The
    // same holds for right() below.
    l.threading = QRect(0, l.warpColours.bottom() + 1 + half, areaW, d.shafts * c);
    l.drawdown = QRect(0, topBand, areaW, picksH);
    l.tieUp = QRect(areaW + half, l.threading.y(), tie, d.shafts * c);
    l.treadling = QRect(areaW + half, topBand, tie, picksH);
    l.weftColours = QRect(l.tieUp.right() + 1 + half, topBand, c, picksH);
    return l;
}

// Sets how far the draft scrolls, counted in threads and not in pixels. With 100 ends and room for
// 30, the range is 0 to 70 and the page step 30, so the far position shows indexes 70 to 99.
// EnsureVisible and Move read the page steps back.
void DraftCanvas::UpdateScrollBars()
{
    const Draft& d = *m_draft;
    const int c = m_cell;
    const int half = std::max(3, c / 2);
    const QFontMetrics fm(font());
    const int rightBand =
        half + TieColumns() * c + half + c + 2 + fm.horizontalAdvance(QStringLiteral("000000")) + 4;
    const int topBand = fm.height() + 2 + c + half + d.shafts * c + half;
    const int64_t endsFit = std::max(1, (viewport()->width() - rightBand) / c);
    const int64_t picksFit = std::max(1, (viewport()->height() - topBand) / c);
    horizontalScrollBar()->setRange(0, static_cast<int>(std::max<int64_t>(0, d.Ends() - endsFit)));
    horizontalScrollBar()->setPageStep(static_cast<int>(endsFit));
    verticalScrollBar()->setRange(0, static_cast<int>(std::max<int64_t>(0, d.Picks() - picksFit)));
    verticalScrollBar()->setPageStep(static_cast<int>(picksFit));
    // with end 1 at the right the bar's far left shows the last ends
    horizontalScrollBar()->setInvertedAppearance(m_endOneAtRight);
    horizontalScrollBar()->setInvertedControls(m_endOneAtRight);
}

// Left edge of an end within the drawdown. With 10 ends shown from index 20 and cells of 12
// pixels, end 20 lies at 0, or at 9 * 12 = 108 when end 1 is at the right.
int64_t DraftCanvas::EndX(const Layout& l, int64_t end) const
{
    const int64_t k = end - l.firstEnd;
    return m_endOneAtRight ? (l.endsShown - 1 - k) * m_cell : k * m_cell;
}

// The way from a cell to its pixels, the reverse of HitAt. A cell that is scrolled away gets a
// rectangle outside its pane, as nothing is clipped here.
QRect DraftCanvas::CellRect(Pane pane, int64_t column, int64_t row) const
{
    const Layout l = Geometry();
    const Draft& d = Shown();
    const int c = m_cell;
    auto yOfPick = [&](int64_t p) { return l.drawdown.y() + static_cast<int>((p - l.firstPick) * c); };
    // Shaft 1 is the bottom row: of 8 shafts, number 8 has offset 0 and number 1 has offset 7
    // cells.
    auto yOfShaft = [&](int64_t s) { return l.threading.y() + static_cast<int>((d.shafts - s) * c); };
    switch (pane) {
    case Pane::Threading:
        return QRect(static_cast<int>(EndX(l, column)), yOfShaft(row), c, c);
    case Pane::WarpColours:
        return QRect(static_cast<int>(EndX(l, column)), l.warpColours.y(), c, c);
    case Pane::TieUp:
        return QRect(l.tieUp.x() + static_cast<int>((column - 1) * c), yOfShaft(row), c, c);
    case Pane::Treadling:
        return QRect(l.treadling.x() + static_cast<int>((column - 1) * c), yOfPick(row), c, c);
    case Pane::WeftColours:
        return QRect(l.weftColours.x(), yOfPick(row), c, c);
    }
    return {};
}

// Finds the pane and cell under a point. The drawdown, the gaps and the number strips give no hit,
// so a click there does nothing. Each pane's contains() test comes before its divisions, so these
// work on offsets that are not negative.
std::optional<DraftCanvas::Hit> DraftCanvas::HitAt(QPoint p) const
{
    const Layout l = Geometry();
    const Draft& d = Shown();
    const int c = m_cell;
    auto endAt = [&](int x) {
        const int64_t k = x / c;
        return m_endOneAtRight ? l.firstEnd + (l.endsShown - 1 - k) : l.firstEnd + k;
    };
    auto pickAt = [&](int y) { return l.firstPick + (y - l.drawdown.y()) / c; };
    // Turns a pixel row into a shaft counted from the bottom. With 8 shafts and cells of 12, an
    // offset of 30 gives 30 / 12 = 2 and so shaft 6.
    auto shaftAt = [&](int y) { return static_cast<int64_t>(d.shafts - (y - l.threading.y()) / c); };
    if (l.threading.contains(p))
        return Hit{Pane::Threading, endAt(p.x()), shaftAt(p.y())};
    if (l.warpColours.contains(p))
        return Hit{Pane::WarpColours, endAt(p.x()), 0};
    if (HasTieUp(d) && l.tieUp.contains(p))
        return Hit{Pane::TieUp, 1 + (p.x() - l.tieUp.x()) / c, shaftAt(p.y())};
    if (l.treadling.contains(p))
        return Hit{Pane::Treadling, 1 + (p.x() - l.treadling.x()) / c, pickAt(p.y())};
    if (l.weftColours.contains(p))
        return Hit{Pane::WeftColours, 0, pickAt(p.y())};
    return std::nullopt;
}

// The colour bars hold no on-off cells and report false; their threads change through onPaint
// instead.
bool DraftCanvas::CellOn(const Draft& d, Pane pane, int64_t column, int64_t row) const
{
    switch (pane) {
    case Pane::Threading:
        return ThreadingSet(d, column, static_cast<int>(row));
    case Pane::TieUp:
        return TieUpSet(d, static_cast<int>(column), static_cast<int>(row));
    case Pane::Treadling:
        // The same pane edits two different tables, lifts by shaft or treadling by treadle,
        // depending on the kind of draft.
        return d.liftplan ? LiftSet(d, row, static_cast<int>(column))
                          : TreadlingSet(d, row, static_cast<int>(column));
    default:
        return false;
    }
}

// Writes into the draft it is given and never into m_draft, which lets a caller try the change on
// a copy and compare the two afterwards.
void DraftCanvas::SetCell(Draft& d, Pane pane, int64_t column, int64_t row, bool on) const
{
    switch (pane) {
    case Pane::Threading:
        SetThreading(d, column, static_cast<int>(row), on);
        break;
    case Pane::TieUp:
        SetTieUp(d, static_cast<int>(column), static_cast<int>(row), on);
        break;
    case Pane::Treadling:
        if (d.liftplan)
            SetLift(d, row, static_cast<int>(column), on);
        else
            SetTreadling(d, row, static_cast<int>(column), on, m_severalTreadles);
        break;
    default:
        break;
    }
}

// Draws a pane with one pixel per cell and leaves the enlarging to drawImage, so the cost follows
// the number of cells and not the cell size. The 32-bit format is what allows a scan line to be
// written as QRgb values.
QImage DraftCanvas::PaneImage(const Layout& l, Pane pane) const
{
    const Draft& d = Shown();
    const auto ends = static_cast<int>(l.endsShown);
    const auto picks = static_cast<int>(l.picksShown);
    auto endOfColumn = [&](int x) { return m_endOneAtRight ? l.firstEnd + (ends - 1 - x) : l.firstEnd + x; };
    QImage img;
    switch (pane) {
    case Pane::Threading: {
        // At least one pixel each way, since a QImage with a zero side is a null image without
        // scan lines to write.
        img = QImage(std::max(ends, 1), std::max(d.shafts, 1), QImage::Format_RGB32);
        for (int x = 0; x < ends; ++x) {
            // Bit s - 1 stands for shaft s, so a value of binary 0101 sets shafts 1 and 3. Shaft s
            // is written to row shafts - s to put shaft 1 at the bottom.
            const uint64_t shafts = d.threading[static_cast<size_t>(endOfColumn(x))];
            for (int s = 1; s <= d.shafts; ++s)
                reinterpret_cast<QRgb*>(img.scanLine(d.shafts - s))[x] =
                    (shafts >> (s - 1)) & 1 ? SetCellColour : EmptyCellColour;
        }
        break;
    }
    case Pane::TieUp: {
        const int t = std::max(d.treadles, 1);
        img = QImage(t, std::max(d.shafts, 1), QImage::Format_RGB32);
        for (int x = 0; x < d.treadles; ++x)
            for (int s = 1; s <= d.shafts; ++s)
                reinterpret_cast<QRgb*>(img.scanLine(d.shafts - s))[x] =
                    TieUpSet(d, x + 1, s) ? SetCellColour : EmptyCellColour;
        break;
    }
    case Pane::Treadling: {
        const int cols = std::max(TieColumns(), 1);
        img = QImage(cols, std::max(picks, 1), QImage::Format_RGB32);
        // Both tables hold one bit mask per pick, with bit x for column x + 1, so a single loop
        // serves the liftplan and the treadling.
        const std::vector<uint64_t>& marks = d.liftplan ? d.lifts : d.treadling;
        for (int y = 0; y < picks; ++y) {
            const uint64_t m = marks[static_cast<size_t>(l.firstPick + y)];
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < TieColumns(); ++x)
                line[x] = (m >> x) & 1 ? SetCellColour : EmptyCellColour;
        }
        break;
    }
    case Pane::WarpColours: {
        img = QImage(std::max(ends, 1), 1, QImage::Format_RGB32);
        for (int x = 0; x < ends; ++x)
            reinterpret_cast<QRgb*>(img.scanLine(0))[x] =
                PaletteRgb(d, d.warpColours, static_cast<size_t>(endOfColumn(x)), EmptyCellColour);
        break;
    }
    case Pane::WeftColours: {
        img = QImage(1, std::max(picks, 1), QImage::Format_RGB32);
        for (int y = 0; y < picks; ++y)
            reinterpret_cast<QRgb*>(img.scanLine(y))[0] =
                PaletteRgb(d, d.weftColours, static_cast<size_t>(l.firstPick + y), EmptyCellColour);
        break;
    }
    }
    return img;
}

// Paints in layers, each over the last: cloth, pane images, grid lines, chosen runs, numbers and
// finally the cursor. The painter opens on the viewport, as that is the widget a scroll area
// receives its paint events for.
void DraftCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().window());
    const Draft& d = Shown();
    const Layout l = Geometry();
    const int c = m_cell;
    const auto ends = static_cast<int>(l.endsShown);
    const auto picks = static_cast<int>(l.picksShown);

    // the drawdown: a pixel per cell, the end's colour where the warp shows
    if (ends > 0 && picks > 0) {
        QImage cloth(ends, picks, QImage::Format_RGB32);
        // Shafts, colour and index of the shown ends are gathered once here, so the loop over the
        // picks does not look them up again for each cell.
        std::vector<uint64_t> endShafts(static_cast<size_t>(ends));
        std::vector<QRgb> warp(static_cast<size_t>(ends));
        std::vector<int64_t> endOf(static_cast<size_t>(ends));
        for (int x = 0; x < ends; ++x) {
            // The same left-to-right mapping as in EndX and PaneImage; if one differed, the cloth
            // would no longer line up with the threading above it.
            const int64_t e = m_endOneAtRight ? l.firstEnd + (ends - 1 - x) : l.firstEnd + x;
            endOf[static_cast<size_t>(x)] = e;
            endShafts[static_cast<size_t>(x)] = d.threading[static_cast<size_t>(e)];
            warp[static_cast<size_t>(x)] = PaletteRgb(d, d.warpColours, static_cast<size_t>(e), 0xff303030);
        }
        for (int y = 0; y < picks; ++y) {
            const int64_t pick = l.firstPick + y;
            // Needed once per pick, as it is the same for the whole row.
            const uint64_t moved = PickShafts(d, pick);
            // The fallback colours are dark for warp and light for weft, so the weave can be seen
            // even in a draft without colours.
            const QRgb weft = PaletteRgb(d, d.weftColours, static_cast<size_t>(pick), 0xfff0f0f0);
            auto* line = reinterpret_cast<QRgb*>(cloth.scanLine(y));
            for (int x = 0; x < ends; ++x) {
                QRgb colour = WarpShows(d.risingShed, endShafts[static_cast<size_t>(x)], moved)
                                  ? warp[static_cast<size_t>(x)]
                                  : weft;
                if (m_floats && m_floats->Marked(endOf[static_cast<size_t>(x)], pick))
                    colour = Tinted(colour);
                line[x] = colour;
            }
        }
        p.drawImage(l.drawdown, cloth);
    }
    p.drawImage(l.threading, PaneImage(l, Pane::Threading));
    p.drawImage(l.warpColours, PaneImage(l, Pane::WarpColours));
    if (HasTieUp(d))
        p.drawImage(l.tieUp, PaneImage(l, Pane::TieUp));
    p.drawImage(l.treadling, PaneImage(l, Pane::Treadling));
    p.drawImage(l.weftColours, PaneImage(l, Pane::WeftColours));

    // grid lines, a darker one every `numbering` threads
    const QColor thin(190, 190, 190);
    const QColor thick(90, 90, 90);
    // Draws the boundaries of one pane, both outer edges included, which is why the loops run up
    // to and including cols and rows. Below 5 pixels a cell the lines would cover much of the
    // picture and are left out.
    auto lines = [&](const QRect& r, int cols, int rows, auto thickCol, auto thickRow) {
        if (c < 5 || r.isEmpty())
            return;
        for (int i = 0; i <= cols; ++i) {
            p.setPen(thickCol(i) ? thick : thin);
            p.drawLine(r.x() + i * c, r.y(), r.x() + i * c, r.y() + r.height());
        }
        for (int j = 0; j <= rows; ++j) {
            p.setPen(thickRow(j) ? thick : thin);
            p.drawLine(r.x(), r.y() + j * c, r.x() + r.width(), r.y() + j * c);
        }
    };
    auto endBoundary = [&](int i) {
        // the boundary at column i lies after end number n (counted from 1)
        const int64_t n = m_endOneAtRight ? l.firstEnd + (ends - i) : l.firstEnd + i;
        return n % m_numbering == 0;
    };
    auto pickBoundary = [&](int j) { return (l.firstPick + j) % m_numbering == 0; };
    // Counted from the bottom like the shafts, so with 6 shafts the darker lines fall at rows 2
    // and 6, above shaft 4 and below shaft 1.
    auto shaftBoundary = [&](int j) { return (d.shafts - j) % 4 == 0; };
    auto tieBoundary = [&](int i) { return i % 4 == 0; };
    lines(l.threading, ends, d.shafts, endBoundary, shaftBoundary);
    lines(l.warpColours, ends, 1, endBoundary, [](int) { return false; });
    if (HasTieUp(d))
        lines(l.tieUp, d.treadles, d.shafts, tieBoundary, shaftBoundary);
    lines(l.treadling, TieColumns(), picks, tieBoundary, pickBoundary);
    lines(
        l.weftColours, 1, picks, [](int) { return false; }, pickBoundary);
    if (c >= 8)
        lines(l.drawdown, ends, picks, endBoundary, pickBoundary);

    // the chosen runs of ends and picks
    const QColor chosen(40, 110, 220, 70);
    if (m_endAnchor >= 0) {
        const int64_t lo = std::min(m_endAnchor, CursorEnd());
        const int64_t hi = std::max(m_endAnchor, CursorEnd());
        // Starts and stops at the visible ends, so a long run costs no more than the window is
        // wide. EndX places the ends one by one, whichever way they run.
        for (int64_t e = std::max(lo, l.firstEnd); e <= hi && e < l.firstEnd + ends; ++e) {
            const int x = static_cast<int>(EndX(l, e));
            p.fillRect(QRect(x, l.warpColours.y(), c, l.threading.bottom() - l.warpColours.y() + 1), chosen);
        }
    }
    if (m_pickAnchor >= 0) {
        const int64_t lo = std::min(m_pickAnchor, CursorPick());
        const int64_t hi = std::max(m_pickAnchor, CursorPick());
        // The run is cut to the visible picks. A run of 5 to 40 with picks 10 to 29 on show is
        // drawn as 10 to 29, and one that lies wholly outside gives to < from and is skipped.
        const int64_t from = std::max(lo, l.firstPick);
        const int64_t to = std::min(hi, l.firstPick + picks - 1);
        if (to >= from)
            p.fillRect(QRect(l.treadling.x(), l.drawdown.y() + static_cast<int>((from - l.firstPick) * c),
                             l.weftColours.right() - l.treadling.x() + 1,
                             static_cast<int>((to - from + 1) * c)),
                       chosen);
    }

    // the numbers
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    for (int x = 0; x < ends; ++x) {
        const int64_t e = m_endOneAtRight ? l.firstEnd + (ends - 1 - x) : l.firstEnd + x;
        // Indexes start at 0 but the numbers people read start at 1; with a numbering of 10 the
        // first number stands over index 9.
        if ((e + 1) % m_numbering != 0)
            continue;
        const QString n = QString::number(e + 1);
        const int w = fm.horizontalAdvance(n);
        p.drawText(x * c + c / 2 - w / 2, fm.ascent() + 1, n);
    }
    for (int y = 0; y < picks; ++y) {
        const int64_t pick = l.firstPick + y;
        if ((pick + 1) % m_numbering != 0)
            continue;
        p.drawText(l.weftColours.right() + 4, l.drawdown.y() + y * c + c / 2 + fm.ascent() / 2 - 1,
                   QString::number(pick + 1));
    }
    // Every fourth shaft is numbered, matching the darker lines. The numbers use the empty space
    // above the weft colours, to the right of the tie-up.
    for (int s = 4; s <= d.shafts; s += 4)
        p.drawText(l.weftColours.x(), l.threading.y() + (d.shafts - s) * c + c / 2 + fm.ascent() / 2 - 1,
                   QString::number(s));

    // the cursor
    if (hasFocus()) {
        const QRect r = CellRect(m_pane, CursorColumn(), CursorRow());
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void DraftCanvas::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The number of threads that fit depends on the viewport's size, so ranges and page steps are
    // set again.
    UpdateScrollBars();
}

// Repaints instead of shifting pixels, because the panes do not move together: the threading
// scrolls sideways, the treadling up and down, and the tie-up stays put.
void DraftCanvas::scrollContentsBy(int, int)
{
    viewport()->update();
}

// Starts one of three actions after moving the cursor to the cell: with Shift it extends a run, on
// a colour bar it begins a new run, and elsewhere it begins drawing cells. Clicks with other
// buttons or outside the panes are ignored.
void DraftCanvas::mousePressEvent(QMouseEvent* event)
{
    const std::optional<Hit> hit = HitAt(event->position().toPoint());
    if (!hit || event->button() != Qt::LeftButton)
        return;
    const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
    // Read before SetCursor moves the cursor, since a Shift-click without an anchor starts its run
    // at the old position.
    const int64_t endBefore = CursorEnd();
    const int64_t pickBefore = CursorPick();
    m_pane = hit->pane;
    SetCursor(hit->pane, hit->column, hit->row);
    const bool endSide = hit->pane == Pane::Threading || hit->pane == Pane::WarpColours;
    const bool pickSide = hit->pane == Pane::Treadling || hit->pane == Pane::WeftColours;
    if (extend) {
        // Shift and a click choose the run from the cursor to here
        if (endSide && m_endAnchor < 0)
            m_endAnchor = endBefore;
        if (pickSide && m_pickAnchor < 0)
            m_pickAnchor = pickBefore;
        viewport()->update();
        return;
    }
    m_dragPane = hit->pane;
    if (hit->pane == Pane::WarpColours || hit->pane == Pane::WeftColours) {
        // a run of threads to paint or to choose
        m_dragStart = hit->pane == Pane::WarpColours ? hit->column : hit->row;
        // The anchor stays on the pressed thread while mouseMoveEvent moves the cursor, so the run
        // between them grows with the drag.
        if (hit->pane == Pane::WarpColours)
            m_endAnchor = m_dragStart;
        else
            m_pickAnchor = m_dragStart;
        m_dragging = false;
        viewport()->update();
        return;
    }
    m_endAnchor = m_pickAnchor = -1;
    // The drag works on a copy, leaving the shared draft as it was until release and giving it
    // something to be compared with.
    m_working = *m_draft;
    // The first cell decides for the whole drag: pressing on an empty cell fills the cells passed
    // over, pressing on a set one clears them. Toggling each cell instead would flip it again with
    // further move events inside it.
    m_dragOn = !CellOn(m_working, hit->pane, hit->column, hit->row);
    SetCell(m_working, hit->pane, hit->column, hit->row, m_dragOn);
    m_dragging = true;
    viewport()->update();
}

void DraftCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const std::optional<Hit> hit = HitAt(event->position().toPoint());
    // A drag that strays into another pane is ignored there and goes on when it returns.
    if (!hit || hit->pane != m_dragPane)
        return;
    SetCursor(hit->pane, hit->column, hit->row);
    if (m_dragging)
        SetCell(m_working, hit->pane, hit->column, hit->row, m_dragOn);
    viewport()->update();
}

// Ends the drag. Drawn cells are reported as one edit, however many were crossed, and not at all
// if the copy equals the draft. On a colour bar the run is painted when a yarn is set, otherwise
// it stays chosen.
void DraftCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_dragging) {
        // Cleared before the callback, so a SetDraft or repaint it leads to does not meet an
        // unfinished drag.
        m_dragging = false;
        if (!(m_working == *m_draft) && onEdited) {
            onEdited(m_working, PaneCaption(m_dragPane));
        }
        viewport()->update();
        return;
    }
    if ((m_dragPane == Pane::WarpColours || m_dragPane == Pane::WeftColours) && m_paintYarn >= 0 && onPaint) {
        const DraftSide side = m_dragPane == Pane::WarpColours ? DraftSide::Ends : DraftSide::Picks;
        // Both are worked out from the anchor and must be read before it is cleared, or the run
        // would shrink to the single thread under the cursor.
        const int64_t first = SelectionFirst();
        const int64_t count = SelectionCount();
        // the painted threads show their new yarn, not the tint of a choice
        m_endAnchor = m_pickAnchor = -1;
        onPaint(side, first, count);
    }
}

// The tie-up belongs to neither direction and counts as the ends' side.
DraftSide DraftCanvas::SelectedSide() const
{
    return m_pane == Pane::Treadling || m_pane == Pane::WeftColours ? DraftSide::Picks : DraftSide::Ends;
}

// The run may have been drawn either way, so the smaller index is its start. Without an anchor the
// run is the thread at the cursor.
int64_t DraftCanvas::SelectionFirst() const
{
    if (SelectedSide() == DraftSide::Ends)
        return m_endAnchor < 0 ? CursorEnd() : std::min(m_endAnchor, CursorEnd());
    return m_pickAnchor < 0 ? CursorPick() : std::min(m_pickAnchor, CursorPick());
}

// Counts both limits: an anchor at 12 and the cursor at 5 give 8 threads, starting at 5.
int64_t DraftCanvas::SelectionCount() const
{
    if (SelectedSide() == DraftSide::Ends)
        return m_endAnchor < 0 ? 1 : std::abs(m_endAnchor - CursorEnd()) + 1;
    return m_pickAnchor < 0 ? 1 : std::abs(m_pickAnchor - CursorPick()) + 1;
}

// Chooses a run from outside by putting the anchor on its first thread and the cursor on its last;
// first 10 and count 5 reach to 14. A count below 1 is taken as 1. The cursor stays in a colour
// bar if it is in the one for that side, and otherwise goes to the threading or treadling.
void DraftCanvas::SelectRun(DraftSide side, int64_t first, int64_t count)
{
    const int64_t last = first + std::max<int64_t>(count, 1) - 1;
    if (side == DraftSide::Ends) {
        m_endAnchor = first;
        SetCursor(m_pane == Pane::WarpColours ? Pane::WarpColours : Pane::Threading, last,
                  m_row[static_cast<int>(Pane::Threading)]);
    } else {
        m_pickAnchor = first;
        SetCursor(m_pane == Pane::WeftColours ? Pane::WeftColours : Pane::Treadling,
                  m_col[static_cast<int>(Pane::Treadling)], last);
    }
    viewport()->update();
}

// Changes the pane and keeps its stored cursor. Asking for the tie-up of a liftplan draft leads to
// the liftplan pane instead.
void DraftCanvas::SetPane(Pane pane)
{
    if (pane == Pane::TieUp && !HasTieUp(*m_draft))
        pane = Pane::Treadling;
    m_pane = pane;
    EnsureVisible();
    viewport()->update();
    Announce();
}

// Moves the cursor to a pane and cell, clamping whatever it is given, so callers may overshoot
// freely. Anchors are left alone, which lets Move and the mouse handlers extend a run around this
// call.
void DraftCanvas::SetCursor(Pane pane, int64_t column, int64_t row)
{
    const Draft& d = Shown();
    auto i = static_cast<int>(pane);
    switch (pane) {
    case Pane::Threading:
    case Pane::WarpColours:
        column = std::clamp<int64_t>(column, 0, std::max<int64_t>(d.Ends() - 1, 0));
        // Threading and warp colours share their column, so changing between them keeps the same
        // end. Treadling and weft colours share their row in the same way.
        m_col[static_cast<int>(Pane::Threading)] = m_col[static_cast<int>(Pane::WarpColours)] = column;
        // The row is ignored for the warp colours, so the shaft last visited in the threading is
        // kept.
        if (pane == Pane::Threading)
            m_row[i] = std::clamp<int64_t>(row, 1, std::max(d.shafts, 1));
        break;
    case Pane::TieUp:
        m_col[i] = std::clamp<int64_t>(column, 1, std::max(d.treadles, 1));
        m_row[i] = std::clamp<int64_t>(row, 1, std::max(d.shafts, 1));
        break;
    case Pane::Treadling:
    case Pane::WeftColours:
        row = std::clamp<int64_t>(row, 0, std::max<int64_t>(d.Picks() - 1, 0));
        m_row[static_cast<int>(Pane::Treadling)] = m_row[static_cast<int>(Pane::WeftColours)] = row;
        if (pane == Pane::Treadling)
            m_col[i] = std::clamp<int64_t>(column, 1, std::max(TieColumns(), 1));
        break;
    }
    m_pane = pane;
    EnsureVisible();
    viewport()->update();
    Announce();
}

// Scrolls just far enough to show the cursor's thread. With 20 picks fitting from pick 0, a cursor
// at 25 scrolls to 6 and shows 6 to 25. The tie-up is not scrolled, so a cursor there moves
// neither bar.
void DraftCanvas::EnsureVisible()
{
    const Layout l = Geometry();
    const int64_t fitEnds = horizontalScrollBar()->pageStep();
    const int64_t fitPicks = verticalScrollBar()->pageStep();
    if (m_pane == Pane::Threading || m_pane == Pane::WarpColours) {
        const int64_t e = CursorEnd();
        if (e < l.firstEnd)
            horizontalScrollBar()->setValue(static_cast<int>(e));
        else if (e >= l.firstEnd + std::max<int64_t>(fitEnds, 1))
            horizontalScrollBar()->setValue(static_cast<int>(e - fitEnds + 1));
    }
    if (m_pane == Pane::Treadling || m_pane == Pane::WeftColours) {
        const int64_t p = CursorPick();
        if (p < l.firstPick)
            verticalScrollBar()->setValue(static_cast<int>(p));
        else if (p >= l.firstPick + std::max<int64_t>(fitPicks, 1))
            verticalScrollBar()->setValue(static_cast<int>(p - fitPicks + 1));
    }
}

// The name handed out with an edit. The colour bars get an empty one, as their changes go through
// onPaint, which takes no caption.
QString DraftCanvas::PaneCaption(Pane pane) const
{
    switch (pane) {
    case Pane::Threading:
        return tr("Threading");
    case Pane::TieUp:
        return tr("Tie-Up");
    case Pane::Treadling:
        return m_draft->liftplan ? tr("Liftplan") : tr("Treadling");
    case Pane::WarpColours:
    case Pane::WeftColours:
        break;
    }
    return {};
}

// Describes the cell at the cursor in words. Ends and picks have 1 added for the reader; shafts
// and treadles already count from 1.
QString DraftCanvas::CursorText() const
{
    const Draft& d = Shown();
    const int64_t col = CursorColumn();
    const int64_t row = CursorRow();
    // nullptr for a thread no yarn is given for
    auto yarnOf = [&](const std::vector<int>& yarns, int64_t i) -> const QString* {
        const int y = i < static_cast<int64_t>(yarns.size()) ? yarns[static_cast<size_t>(i)] : -1;
        return y >= 0 && y < static_cast<int>(d.yarns.size()) ? &d.yarns[static_cast<size_t>(y)].name
                                                              : nullptr;
    };
    const bool on = CellOn(d, m_pane, col, row);
    switch (m_pane) {
    case Pane::Threading:
        return (on ? tr("End %1, shaft %2, threaded") : tr("End %1, shaft %2, not threaded"))
            .arg(col + 1)
            .arg(row);
    case Pane::TieUp:
        return (on ? tr("Treadle %1, shaft %2, tied") : tr("Treadle %1, shaft %2, not tied"))
            .arg(col)
            .arg(row);
    case Pane::Treadling:
        if (d.liftplan)
            return (on ? tr("Pick %1, shaft %2, lifted") : tr("Pick %1, shaft %2, not lifted"))
                .arg(row + 1)
                .arg(col);
        return (on ? tr("Pick %1, treadle %2, pressed") : tr("Pick %1, treadle %2, not pressed"))
            .arg(row + 1)
            .arg(col);
    case Pane::WarpColours:
        if (const QString* yarn = yarnOf(d.warpYarns, col))
            return tr("End %1, yarn %2").arg(QString::number(col + 1), *yarn);
        return tr("End %1, yarn no yarn").arg(col + 1);
    case Pane::WeftColours:
        if (const QString* yarn = yarnOf(d.weftYarns, row))
            return tr("Pick %1, yarn %2").arg(QString::number(row + 1), *yarn);
        return tr("Pick %1, yarn no yarn").arg(row + 1);
    }
    return {};
}

// Puts the cursor's description into the accessible name, so that a screen reader can follow moves
// inside what is a single widget to Qt. Code that moves the cursor or changes the draft has to end
// up here.
void DraftCanvas::Announce()
{
    setAccessibleName(CursorText());
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// The keyboard's counterpart to a click. In a colour bar it paints the chosen run, or the one
// thread at the cursor, and leaves the anchors set; elsewhere it flips the cell on a copy and
// reports it if the draft really differs.
void DraftCanvas::ToggleAtCursor()
{
    if (m_pane == Pane::WarpColours || m_pane == Pane::WeftColours) {
        if (m_paintYarn >= 0 && onPaint)
            onPaint(SelectedSide(), SelectionFirst(), SelectionCount());
        return;
    }
    Draft d = *m_draft;
    SetCell(d, m_pane, CursorColumn(), CursorRow(), !CellOn(d, m_pane, CursorColumn(), CursorRow()));
    if (!(d == *m_draft) && onEdited) {
        onEdited(std::move(d), PaneCaption(m_pane));
    }
}

// Moves the cursor by a direction on the screen, with dx to the right and dy downwards, and turns
// it into thread and shaft numbers for the pane. Targets may lie outside the draft, because
// SetCursor clamps them.
void DraftCanvas::Move(int dx, int dy, bool extend, bool far, bool page)
{
    const Draft& d = Shown();
    const int64_t endBefore = CursorEnd();
    const int64_t pickBefore = CursorPick();
    int64_t col = CursorColumn();
    int64_t row = CursorRow();
    const int64_t pageEnds = std::max(1, horizontalScrollBar()->pageStep());
    const int64_t pagePicks = std::max(1, verticalScrollBar()->pageStep());
    const bool endPane = m_pane == Pane::Threading || m_pane == Pane::WarpColours;
    const bool pickPane = m_pane == Pane::Treadling || m_pane == Pane::WeftColours;
    if (far) {
        // Home and End: the first or last thread (or treadle) of the pane
        if (endPane)
            col = dx < 0 ? 0 : d.Ends() - 1;
        else if (pickPane)
            row = dx < 0 ? 0 : d.Picks() - 1;
        else
            col = dx < 0 ? 1 : d.treadles;
    } else if (page) {
        if (pickPane)
            row += dy * pagePicks;
        else if (endPane)
            col += (m_endOneAtRight ? -dy : dy) * pageEnds;
        else
            row -= dy * d.shafts;
    } else {
        // an end further left has a higher number when end 1 is at the right
        if (endPane)
            col += m_endOneAtRight ? -dx : dx;
        else
            col += dx;
        // shaft 1 is at the bottom of the threading and the tie-up
        if (m_pane == Pane::Threading || m_pane == Pane::TieUp)
            row -= dy;
        else
            row += dy;
    }
    SetCursor(m_pane, col, row);
    if (extend) {
        // An anchor already set is kept, so repeated Shift moves grow the same run. From index 5,
        // two steps to 7 leave the anchor at 5 and choose 3 threads.
        if (endPane && m_endAnchor < 0)
            m_endAnchor = endBefore;
        if (pickPane && m_pickAnchor < 0)
            m_pickAnchor = pickBefore;
    } else {
        // A plain move drops the run on its own side alone; moving among the ends keeps a run of
        // picks, and moving in the tie-up keeps both.
        if (endPane)
            m_endAnchor = -1;
        if (pickPane)
            m_pickAnchor = -1;
    }
    viewport()->update();
}

// Handled keys return without reaching the base class, whose own scrolling would otherwise compete
// with the cursor's.
void DraftCanvas::keyPressEvent(QKeyEvent* event)
{
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    switch (event->key()) {
    case Qt::Key_Left:
        Move(-1, 0, shift, false, false);
        return;
    case Qt::Key_Right:
        Move(1, 0, shift, false, false);
        return;
    case Qt::Key_Up:
        Move(0, -1, shift, false, false);
        return;
    case Qt::Key_Down:
        Move(0, 1, shift, false, false);
        return;
    case Qt::Key_Home:
        Move(-1, 0, shift, true, false);
        return;
    case Qt::Key_End:
        Move(1, 0, shift, true, false);
        return;
    case Qt::Key_PageUp:
        Move(0, -1, shift, false, true);
        return;
    case Qt::Key_PageDown:
        Move(0, 1, shift, false, true);
        return;
    case Qt::Key_Space:
        ToggleAtCursor();
        return;
    case Qt::Key_Escape:
        // Escape is used up only when there is a run to clear; otherwise it is passed on, so a
        // surrounding window can still react to it.
        if (m_endAnchor >= 0 || m_pickAnchor >= 0) {
            m_endAnchor = m_pickAnchor = -1;
            viewport()->update();
            return;
        }
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// Returning true tells Qt that the focus stays here. Past the first or last pane the base class
// takes over and moves the focus to the neighbouring widget.
bool DraftCanvas::focusNextPrevChild(bool next)
{
    // Tab goes through the panes, then on out of the editor
    std::vector<Pane> order = {Pane::Threading, Pane::TieUp, Pane::Treadling, Pane::WarpColours,
                               Pane::WeftColours};
    if (!HasTieUp(*m_draft))
        order.erase(order.begin() + 1);
    const auto at = std::find(order.begin(), order.end(), m_pane) - order.begin();
    const auto to = at + (next ? 1 : -1);
    if (hasFocus() && to >= 0 && to < static_cast<std::ptrdiff_t>(order.size())) {
        SetPane(order[static_cast<size_t>(to)]);
        return true;
    }
    return QAbstractScrollArea::focusNextPrevChild(next);
}

// Entering with Tab starts at the first pane and with Shift+Tab at the last, so focusNextPrevChild
// can walk through all of them in that direction. For other reasons, such as a click, the pane
// stays as it was.
void DraftCanvas::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::TabFocusReason)
        m_pane = Pane::Threading;
    else if (event->reason() == Qt::BacktabFocusReason)
        m_pane = Pane::WeftColours;
    QAbstractScrollArea::focusInEvent(event);
    Announce();
    viewport()->update();
}

} // namespace carvolin
