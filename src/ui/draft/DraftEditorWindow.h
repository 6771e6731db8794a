// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draft/Draft.h"
#include "draft/DraftEditing.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QSpinBox;
class QAction;

namespace carvolin {

class PageHost;
class DraftCanvas;
class DraftFloats;

// "Draft Editor": the design's weaving draft, drawn and changed cell by
// cell and by the drafter's commands. Every change is a step of the
// program's undo and redo, and the design follows the draft at once: its
// warp and weft yarns are counted from the draft's threads.
class DraftEditorWindow final : public QWidget {
    Q_OBJECT
public:
    explicit DraftEditorWindow(PageHost& frame, QWidget* parent = nullptr);

    DraftCanvas* Canvas() const { return m_canvas; }

signals:
    // "Export WIF" of the draft menu, which the frame's File menu has too:
    // the design's draft is in the state by then.
    void ExportWifAsked();

public:
    // The draft on show: the design's, else the one begun here.
    std::shared_ptr<const Draft> Current() const;

    // Gives the design the draft as one step (named `what`), the design's
    // yarns counted from it. False, with a message and nothing changed,
    // when the design cannot hold it.
    bool Apply(Draft draft, const QString& what);

    // Asks ends, picks, shafts and treadles and begins a straight draw on
    // a plain tie-up, the ends and picks of the design on hand offered.
    bool NewDraft();

    // The weaver's limit for the float check as a number of threads along
    // each side: 0 when the check is off.
    int64_t WarpFloatLimit() const;
    int64_t WeftFloatLimit() const;
    const DraftFloats* Floats() const { return m_floats.get(); }

    bool PrintDraft();
    bool SaveDraftPdf();

    // The yarns the colour row and column paint with: the design's, then the
    // yarn bank's.
    int YarnChoiceCount() const;

private:
    static QString Title(); // the window's, and its messages'
    void Redraw();
    void RunCommand(const QString& what, const std::function<DraftRefusal(Draft&)>& command);
    void AskCount(const QString& what, const QString& prompt,
                  const std::function<DraftRefusal(Draft&, int64_t)>& command);
    void Paint(DraftSide side, int64_t first, int64_t count);
    void FillYarnChoices();
    void CheckFloats();
    void ShowCost();
    void RememberFloatLimit();
    double EndsPerInch() const;
    double PicksPerInch() const;

    PageHost& m_frame;
    DraftCanvas* m_canvas = nullptr;
    QSpinBox* m_shafts = nullptr;
    QSpinBox* m_treadles = nullptr;
    QComboBox* m_yarn = nullptr;
    QComboBox* m_numbering = nullptr;
    QCheckBox* m_endOneRight = nullptr;
    QCheckBox* m_checkFloats = nullptr;
    QDoubleSpinBox* m_limit = nullptr;
    QComboBox* m_limitUnit = nullptr;
    QLabel* m_longest = nullptr;
    QListWidget* m_floatList = nullptr;
    QLabel* m_status = nullptr;
    QAction* m_liftplan = nullptr;
    QAction* m_sinking = nullptr;
    QAction* m_several = nullptr;
    std::shared_ptr<const Draft> m_begun; // a draft begun here before the design has one
    std::shared_ptr<const DraftFloats> m_floats;
    struct YarnChoiceEntry {
        DraftYarn yarn;
        QColor colour;
    };
    std::vector<YarnChoiceEntry> m_yarnChoices;
};

} // namespace carvolin
