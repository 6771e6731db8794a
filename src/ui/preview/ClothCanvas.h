// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draft/Drawdown.h"
#include "preview/ClothPicture.h"

#include <QAbstractScrollArea>

namespace carvolin {

// The cloth at a zoom, with rulers along its top and left edges. Only the
// part in view is drawn; the scroll bars move along the warp's width and
// down the length of the cloth.
class ClothCanvas final : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class Units { Inches, Centimetres };

    explicit ClothCanvas(QWidget* parent = nullptr);

    void SetCloth(const ClothThreads& threads, const ClothPalette& palette, const ClothScale& scale);
    void SetWeave(Weave weave);
    // A design with a draft of its own shows the drawdown of that draft, with
    // its threading, tie-up and treadling around it; empty cells go back to
    // the chosen weave.
    void SetDraft(DrawdownCells cells, const ClothScale& scale);
    bool ShowsDraft() const { return m_draft.draft != nullptr; }
    const DrawdownCells& DraftCells() const { return m_draft; }
    void SetUnits(Units units);
    Units RulerUnits() const { return m_units; }

    // Pixels per inch of cloth. Fit keeps the whole warp width in view, also
    // as the window is resized; any other zoom ends fitting.
    double PixelsPerInch() const { return m_pixelsPerInch; }
    void SetPixelsPerInch(double pixelsPerInch);
    void FitWidth();
    bool Fitting() const { return m_fit; }

    // The cloth as it is drawn now, without the rulers.
    QImage VisibleCloth() const;
    QRect ClothArea() const;

    static constexpr int RulerSize = 24;
    static constexpr double MinPixelsPerInch = 1;
    static constexpr double MaxPixelsPerInch = 4000;

signals:
    void ZoomChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateScrollBars();
    void DrawRulers(QPainter& painter) const;
    double ClothWidthInches() const;

    ClothThreads m_threads;
    ClothPalette m_palette;
    ClothScale m_scale;
    DrawdownCells m_draft;
    ClothScale m_draftScale;
    Weave m_weave = Weave::Plain;
    Units m_units = Units::Inches;
    double m_pixelsPerInch = 96;
    bool m_fit = true;
};

} // namespace carvolin
