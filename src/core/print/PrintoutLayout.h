// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/Units.h"

#include "preview/ClothThreads.h"
#include "preview/YarnColours.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

namespace carvolin {

class GridModel;
class PrintSurface;
struct Draft;
struct FabricDesign;
struct PlanTexts;

// Left edge of each material column on paper, in twips from the left of the
// printable area. Numbers in columns 4 to 7 end NumberEdge further right.
inline constexpr int PrintColumnX[8] = {800, 4000, 5300, 6600, 7900, 9200, 10500, 11800};
inline constexpr int NumberEdge = 700;
// The Shots/Ends header starts left of its column so it lines up with the figures.
inline constexpr int ShotsHeaderX = 6240;

// The head of the sheet: the date and the texts of the bill-of-materials
// page's boxes, exactly as they are shown.
struct SpecificationHead {
    QDate date;
    QString reedWidth;    // Text2
    QString weftRepeat;   // Text5
    QString picksPerInch; // Text3
    QString warpWaste;    // Text4
    QString yardsWoven;   // Text1
    QString warpToWind;   // yards, the loom waste included
    QString totalEnds;    // with the extra ends
    QString sett;         // ends per inch
    // the units the texts are in, which the captions name
    UnitSystem units = UnitSystem::Imperial;
};

struct AppState;
// The head of the sheet as the bill's boxes show it, in the units on show.
SpecificationHead SheetHead(const AppState& state, const QDate& date);

// Arial 10 on a landscape page, set before the printer is chosen.
void PreparePrinter(PrintSurface& surface);

// The cloth on the sheet's second page: the design in the chosen weave, at
// its actual size, with its yarns listed below.
// A design with a draft shows the draft's own drawdown, titled by the
// draft, with its threading, tie-up and treadling (or liftplan) around it;
// a design made from the finished-size planner adds the plan's figures.
struct ClothPage {
    const FabricDesign* design = nullptr;
    YarnColours colours;
    Weave weave = Weave::Plain;
    std::shared_ptr<const Draft> draft;
    std::shared_ptr<const PlanTexts> plan;
};

// The piece of cloth the second page shows, in twips, and the picture's
// resolution in dots per inch.
inline constexpr int ClothPictureWidth = 12000;
inline constexpr int ClothPictureHeight = 5760;
inline constexpr int ClothPictureDpi = 150;

// Lays out the specification sheet: the head lines, the underlined column
// headers, then rows 1 to rowCount - 1 of the material grid with the row
// above each totals row underlined, then, given a cloth, the cloth on a page
// of its own, and ends the document. Stops where the surface fails; true
// when the whole sheet was sent.
// Given more, it goes on a page of its own after all that (the stash section).
bool PrintSpecification(PrintSurface& surface, const SpecificationHead& head, const GridModel& grid,
                        int rowCount, const ClothPage* cloth = nullptr,
                        const std::function<bool(PrintSurface&)>& more = {});

} // namespace carvolin
