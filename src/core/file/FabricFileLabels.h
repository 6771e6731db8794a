// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>

// The labelled lines of a fabric data file, shared by the writer and the
// reader so that the two can never drift apart.
namespace carvolin::fabricfile {

inline constexpr QLatin1String FileName{"File Name:"};
inline constexpr QLatin1String ReedWidth{"Reed Width:"};
inline constexpr QLatin1String PatternRepeat{"Pattern Repeat:"};
inline constexpr QLatin1String PicksPerInch{"Picks Per Inch:"};
inline constexpr QLatin1String WarpRepeat{"Warp Repeat:"};
inline constexpr QLatin1String NumberOfWarpRepeats{"Number Of Warp Repeats:"};
inline constexpr QLatin1String WarpEnds{"Warp Ends:"};
inline constexpr QLatin1String WarpLength{"Warp Length:"};
inline constexpr QLatin1String WarpWaste{"Warp Waste:"};

// The section markers are whole lines; the reader finds a section by the
// words alone, anywhere in a line.
inline constexpr QLatin1String StartWeftLine{"Start Weft: *"};
inline constexpr QLatin1String StartWarpLine{"Start Warp: *"};
inline constexpr QLatin1String StartWeft{"Start Weft"};
inline constexpr QLatin1String StartWarp{"Start Warp"};
inline constexpr QLatin1String NumberOfWeftYarns{"Number Of Weft Yarns:"};
inline constexpr QLatin1String NumberOfWarpYarns{"Number Of Warp Yarns:"};

// Record lines as written.
inline constexpr QLatin1String WeftNumber{"Weft #:"};
inline constexpr QLatin1String WarpNumber{"Warp Yarn #: "};
inline constexpr QLatin1String YarnId{"Yarn ID:"};
inline constexpr QLatin1String Description{"Description: "};
inline constexpr QLatin1String Color{"Color: "};
inline constexpr QLatin1String Yield{"Yield:"};
inline constexpr QLatin1String RepeatEnds{"RepeatEnds:"};
inline constexpr QLatin1String Shots{"Shots:"};
inline constexpr QLatin1String Weight{"Weight:"};
inline constexpr QLatin1String Cost{"Cost:"};

// Record labels as read: a record line is matched in lower case, so files
// whose labels differ in case from the written ones read the same.
inline constexpr QLatin1String YarnIdKey{"yarn id:"};
inline constexpr QLatin1String DescriptionKey{"description:"};
inline constexpr QLatin1String ColorKey{"color:"};
inline constexpr QLatin1String YieldKey{"yield:"};
inline constexpr QLatin1String RepeatEndsKey{"repeatends:"};
inline constexpr QLatin1String ShotsKey{"shots:"};
inline constexpr QLatin1String WeightKey{"weight:"};
inline constexpr QLatin1String CostKey{"cost:"};

// Lines in one record of each section.
inline constexpr int WeftRecordLines = 8;
inline constexpr int WarpRecordLines = 9;

} // namespace carvolin::fabricfile
