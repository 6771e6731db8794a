// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Page.h"
#include "planner/FinishedSizePlan.h"
#include "project/ProjectAverages.h"

#include <vector>

class QComboBox;
class QLabel;

namespace carvolin {

// Planner: works from the finished piece back to the warp. The figures
// follow the boxes as they are typed; "Use These Figures" starts a new
// fabric with them on the construction page.
class PlannerPage final : public Page {
    Q_OBJECT
public:
    PlannerPage(PageHost& host, QWidget* parent);

    // Shows the page with the last plan kept in the settings.
    void Open();

    PlanTexts Texts() const;
    void SetTexts(const PlanTexts& texts);

    // "Use These Figures": false when a box is refused or the user keeps the
    // design on hand.
    bool UseTheseFigures();

    // The weaver's own figures from finished projects like the cloth chosen
    // under the plan (its weave and main warp yarn), read again from the
    // yarn bank.
    void ReadOwnFigures();
    void ShowOwnFigures();

protected:
    UnitSystem NumberUnits() const override;

private:
    static QStringList BoxNames();
    void Recalculate();
    void Calculate();
    void SwitchUnits();
    void ShowUnitCaptions(PlanUnits units);

    QComboBox* m_units = nullptr;
    QLabel* m_figures = nullptr;
    PlanUnits m_shownUnits = PlanUnits::Inches;
    bool m_filling = false;
    std::vector<ProjectRecord> m_projects;
    // the main warp yarns the combo offers, by its items
    std::vector<ClothLike> m_yarnChoices;
    QComboBox* m_likeWeave = nullptr;
    QComboBox* m_likeYarn = nullptr;
};

} // namespace carvolin
