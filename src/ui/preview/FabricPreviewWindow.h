// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "preview/ClothPicture.h"

#include <QWidget>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace carvolin {

class PageHost;
class ClothCanvas;
struct Draft;

// "Fabric Preview": the design as woven cloth, in a window of its own beside
// the frame. It follows the design: every change redraws it.
class FabricPreviewWindow final : public QWidget {
    Q_OBJECT
public:
    explicit FabricPreviewWindow(PageHost& frame, QWidget* parent = nullptr);

    // Reads the design and the yarn colours afresh and redraws.
    void Redraw();

    ClothCanvas* Canvas() const { return m_canvas; }
    Weave ChosenWeave() const;

    // Asks a size and a file and writes the cloth there as a PNG picture.
    void SavePicture();

private:
    void ShowActualSize();
    void Zoom(double factor);
    void ShowZoom();

    PageHost& m_frame;
    QComboBox* m_weave = nullptr;
    QComboBox* m_units = nullptr;
    QComboBox* m_draftColours = nullptr;
    QStackedWidget* m_stack = nullptr;
    ClothCanvas* m_canvas = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_zoomText = nullptr;
    QListWidget* m_legend = nullptr;
    QTimer* m_redraw = nullptr;
    std::shared_ptr<const Draft> m_drawnDraft; // the draft the canvas has, worked out once
    std::vector<QColor> m_drawnEnds;           // and the colours it was drawn in
    std::vector<QColor> m_drawnPicks;
};

// The size typed for a picture, "1200 x 800" (or "1200" for a square);
// nothing when the text is not such a size from 16 to 10000 pixels a side.
std::optional<QSize> ParsePictureSize(const QString& text);

} // namespace carvolin
