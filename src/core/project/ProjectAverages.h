// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "project/ProjectRecord.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace carvolin {

// The four losses a plan assumes.
enum class PlanLoss { TakeUp, LengthShrinkage, DrawIn, WidthShrinkage };

// What makes another cloth like the one being planned: its weave, and the
// fibre and yarn of its main warp yarn (each may be unknown).
struct ClothLike {
    QString Weave;
    QString Fibre;
    int64_t YarnId = 0;
    QString YarnDescription;
};

struct Draft;

// The weave of a design woven from a draft, for finding cloths like it: the
// draft's title when it has one ("Huck Lace"), else its shafts and a short
// mark of its interlacing ("8-Shaft Draft 3FA2C1"), the same for every draft
// that weaves the same structure.
QString DraftWeave(const Draft& draft);

// The cloth a record was: its weave and its main warp yarn.
ClothLike ClothOf(const ProjectRecord& record);

// The weaver's own figure for a loss: the mean over the finished projects
// that measured it, and how many they are.
struct OfferedAverage {
    double Percent = 0;
    int Projects = 0;
    QString Likeness; // "linen, plain weave"

    // "your linen, plain weave: 11.5 % over 4 projects"
    QString Text() const;
    // The figure a click puts in the planner's box: "11.5"
    QString BoxText() const;
};

// Fewer than this many projects offer nothing: one cloth is an accident.
inline constexpr int FewestProjectsForAnAverage = 2;

// The closest likeness that rests on enough finished projects, tried in
// turn: the same yarn in the same weave, the same fibre in the same weave,
// the same yarn, the same fibre, the same weave. Nothing when none does.
std::optional<OfferedAverage> OfferAverage(const std::vector<ProjectRecord>& projects, const ClothLike& like,
                                           PlanLoss loss);

} // namespace carvolin
