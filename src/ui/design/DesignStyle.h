// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

#include <cstdint>

class QLabel;
class QWidget;

namespace carvolin {

// The look the design pages share: their labels, buttons and boxes in the
// classic 8.25-point dialog font, and the coloured panel that holds the
// navigation buttons.
void UseDialogFont(QWidget* widget, double pointSize = 8.25, bool bold = true);

// Fills a panel with a colour given as 0xBBGGRR (red in the lowest byte).
void FillPanel(QWidget* panel, uint32_t bgr);

// Keeps a label's caption on one line: where it does not fit the designed
// width in the font at hand, the label takes the free room beside it,
// leftwards first, away from the box it labels (every labelled box stands
// to the right of its label), and never over another control.
void FitOnOneLine(QLabel* label);

// The colour of the panels that hold the weft and warp pages' buttons.
inline constexpr uint32_t NavigationPanelColor = 0xC0C000u;

// The pick-list item the user has chosen: the current item while the edit
// field still shows its text, -1 when nothing is chosen or the text typed
// matches no chosen item. The item is counted in the whole list, whatever
// the words typed leave on show.
int ChosenItem(const QComboBox* list);

// A yarn pick list that finds an item by its first letters as they are
// typed, in the box and in the open list, though every item text starts
// with a blank; the rest of the found item is selected, so typing on
// narrows the choice. The words typed also filter the list to the yarns
// that hold every one of them ("navy 5/2"), found anywhere in the item;
// Down opens the filtered list and Esc brings the whole list back. The
// list's own rows stay those of the whole list: ChosenItem gives them.
void UseTypeAhead(QComboBox* list);

// Makes the open list as wide as its longest item, in the list's own font.
void FitPopupToItems(QComboBox* list);

// An item of a yarn list as it is shown in `width` pixels: whole when it fits,
// else shortened in the middle of its colour and description, the yield and
// number kept whole at its end.
QString ShortenedYarn(const QString& item, const QFontMetrics& metrics, int width);
// What a yarn pick list's box shows of its text now.
QString ShownYarn(const QComboBox* list);

// A yarn pick list: its open list is made as wide as its longest item each
// time it opens, so that filling it with thousands of yarns measures none.
// Its items are all one line of one font, so the open list lays out one
// and takes its height for all.
class PickListBox final : public QComboBox {
public:
    explicit PickListBox(QWidget* parent = nullptr);
    void showPopup() override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace carvolin
