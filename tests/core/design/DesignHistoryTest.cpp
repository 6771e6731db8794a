// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/DesignHistory.h"

#include <gtest/gtest.h>

using namespace carvolin;

namespace {

DesignSnapshot WithReedWidth(float width)
{
    DesignSnapshot s;
    s.Design.ReedWidth = width;
    s.FileRead = QString::number(width);
    return s;
}

TEST(DesignHistoryTest, StartsEmptyAndUnchanged)
{
    DesignHistory h;
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FALSE(h.CanRedo());
    EXPECT_FALSE(h.HasUnsavedChanges());
    // nothing to undo: the design on hand stays
    EXPECT_EQ(h.Undo(WithReedWidth(4)), WithReedWidth(4));
    EXPECT_EQ(h.Redo(WithReedWidth(4)), WithReedWidth(4));
}

TEST(DesignHistoryTest, UndoAndRedoWalkTheStepsInOrder)
{
    DesignHistory h;
    h.Record(WithReedWidth(10)); // 10 -> 12
    h.Record(WithReedWidth(12)); // 12 -> 14
    EXPECT_EQ(h.Undo(WithReedWidth(14)), WithReedWidth(12));
    EXPECT_EQ(h.Undo(WithReedWidth(12)), WithReedWidth(10));
    EXPECT_FALSE(h.CanUndo());
    EXPECT_EQ(h.Redo(WithReedWidth(10)), WithReedWidth(12));
    EXPECT_EQ(h.Redo(WithReedWidth(12)), WithReedWidth(14));
    EXPECT_FALSE(h.CanRedo());
    EXPECT_TRUE(h.CanUndo());

    // a new step after an undo lets the redo steps go
    EXPECT_EQ(h.Undo(WithReedWidth(14)), WithReedWidth(12));
    h.Record(WithReedWidth(12)); // 12 -> 20
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.Undo(WithReedWidth(20)), WithReedWidth(12));
}

TEST(DesignHistoryTest, UnsavedChangesFollowTheSavedDesignThroughUndoAndRedo)
{
    DesignHistory h;
    h.Record(WithReedWidth(0));
    EXPECT_TRUE(h.HasUnsavedChanges());
    h.MarkSaved(); // the design with 10 is on file
    EXPECT_FALSE(h.HasUnsavedChanges());
    h.Record(WithReedWidth(10));
    EXPECT_TRUE(h.HasUnsavedChanges());
    h.Undo(WithReedWidth(12)); // back to the saved 10
    EXPECT_FALSE(h.HasUnsavedChanges());
    h.Undo(WithReedWidth(10)); // before the saved one
    EXPECT_TRUE(h.HasUnsavedChanges());
    h.Redo(WithReedWidth(0));
    EXPECT_FALSE(h.HasUnsavedChanges());

    // once the saved design is dropped with the redo steps, no path leads back
    h.Undo(WithReedWidth(10));
    h.Record(WithReedWidth(0)); // 0 -> 5 instead of 0 -> 10
    EXPECT_TRUE(h.HasUnsavedChanges());
    h.Undo(WithReedWidth(5));
    EXPECT_TRUE(h.HasUnsavedChanges());
    h.Redo(WithReedWidth(0));
    EXPECT_TRUE(h.HasUnsavedChanges());
}

} // namespace
