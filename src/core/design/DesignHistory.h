// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/Construction.h"
#include "design/FabricDesign.h"
#include "grid/GridModel.h"

#include <QString>

#include <memory>
#include <vector>

namespace carvolin {

struct Draft;
struct DraftDesignPlan;
struct PlanTexts;

// The design as the weaver sees it at one moment: the record and what goes
// with it (the grids drawn from it, its file, its draft). The pages draw
// their boxes from it again, so no box is kept here.
struct DesignSnapshot {
    FabricDesign Design;
    GridContents WeftGrid;
    GridContents WarpGrid;
    GridContents MaterialGrid;
    int MaterialRowCount = 0;
    QString Path;                        // the file the design was read from or saved to; empty for a new one
    QString FileRead;                    // the file last read, as the construction page names it
    ConstructionTexts ConstructionEntry; // what the construction page's boxes held
    // the weaving draft that goes with the design, and the yarns of an
    // imported draft still waiting for the construction to be completed
    std::shared_ptr<const Draft> WovenDraft;
    std::shared_ptr<const DraftDesignPlan> DraftYarnsToAdd;
    // the finished-size plan the design was made from
    std::shared_ptr<const PlanTexts> DesignPlan;

    bool operator==(const DesignSnapshot&) const = default;
};

// Undo and redo of the design operations, and whether the design on hand
// differs from the one last made, read or saved. It lives only as long as
// the program runs.
class DesignHistory final {
public:
    // Keeps the design as it was before an operation that changed it; what
    // could be redone is let go.
    void Record(DesignSnapshot before);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }

    // Each takes the design as it is now and gives the one to show instead;
    // without a step to undo or redo it returns `current` unchanged.
    DesignSnapshot Undo(DesignSnapshot current);
    DesignSnapshot Redo(DesignSnapshot current);

    // The design on hand has just been made, read or saved.
    void MarkSaved() { m_savedAt = Position(); }
    // The design on hand starts a history of its own, with nothing before it
    // to undo or redo (a design taken up from a recovery file): as saved,
    // or with changes that no undo reaches.
    void StartAfresh(bool saved)
    {
        m_undo.clear();
        m_redo.clear();
        m_savedAt = saved ? 0 : -1;
    }
    // The design kept as `from` has just been saved as `to`: every step of
    // that design now names the new file, so undo never takes the name back
    // to the old one; steps of a design read from another file keep theirs.
    void Renamed(const QString& from, const QString& to);
    bool HasUnsavedChanges() const { return m_savedAt != Position(); }

private:
    int Position() const { return static_cast<int>(m_undo.size()); }

    std::vector<DesignSnapshot> m_undo;
    std::vector<DesignSnapshot> m_redo; // the next redo last
    // the number of undo steps behind the saved design; -1 once that design
    // can no longer be reached by undo or redo
    int m_savedAt = 0;
};

} // namespace carvolin
