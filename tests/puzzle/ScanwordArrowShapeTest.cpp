// The arrows of a clue cell: each comes into the first letter's cell through the edge it
// shares with the clue cell, and its head points the way the answer runs.
#include <gtest/gtest.h>

#include <cmath>

#include "puzzle/ScanwordArrowShape.h"

namespace {

bool Inside(TShapePoint p, int cellX, int cellY) {
    return p.X >= cellX - 1e-9 && p.X <= cellX + 1 + 1e-9 && p.Y >= cellY - 1e-9 && p.Y <= cellY + 1 + 1e-9;
}

TEST(ScanwordArrowShape, EveryArrowEntersItsFirstLetterAndPointsTheAnswersWay) {
    const struct {
        std::size_t Index;
        std::size_t Count;
    } places[] = {{0, 1}, {0, 2}, {1, 2}};
    for (int a = 0; a < kScanArrowCount; ++a) {
        const auto arrow = static_cast<TScanArrow>(a);
        const TArrowStep step = StepOf(arrow);
        for (const auto& place : places) {
            const TArrowShape shape = ArrowShapeOf(arrow, place.Index, place.Count);
            const std::string name = std::to_string(a) + " clue " + std::to_string(place.Index) + "/" + std::to_string(place.Count);
            for (const TShapePoint& p : shape.Head)
                EXPECT_TRUE(Inside(p, step.Dx, step.Dy)) << name;
            for (const TShapePoint& p : shape.Stem)
                EXPECT_TRUE(Inside(p, step.Dx, step.Dy)) << name;
            // The tip stands beyond the base's middle in the answer's direction, and only in it.
            const TShapePoint base{(shape.Head[0].X + shape.Head[1].X) / 2, (shape.Head[0].Y + shape.Head[1].Y) / 2};
            const double along = step.Direction == TSlotDirection::Across ? shape.Head[2].X - base.X : shape.Head[2].Y - base.Y;
            const double across = step.Direction == TSlotDirection::Across ? shape.Head[2].Y - base.Y : shape.Head[2].X - base.X;
            EXPECT_GT(along, 0.05) << name;
            EXPECT_NEAR(across, 0, 1e-9) << name;
            // A straight arrow is a head on the shared edge; a bent one's stem starts on it.
            EXPECT_EQ(shape.Stem.empty(), IsStraight(arrow)) << name;
            const TShapePoint from = shape.Stem.empty() ? base : shape.Stem.front();
            const bool onEdge = step.Dx != 0 ? std::abs(from.X - (step.Dx > 0 ? 1 : 0)) < 1e-9
                                             : std::abs(from.Y - (step.Dy > 0 ? 1 : 0)) < 1e-9;
            EXPECT_TRUE(onEdge) << name;
        }
    }
}

TEST(ScanwordArrowShape, TheArrowsOfASplitCellStandLevelWithTheirClues) {
    const double upper = ArrowShapeOf(TScanArrow::Right, 0, 2).Head[2].Y;
    const double lower = ArrowShapeOf(TScanArrow::Right, 1, 2).Head[2].Y;
    EXPECT_NEAR(upper, 0.25, 1e-9);
    EXPECT_NEAR(lower, 0.75, 1e-9);
    EXPECT_NEAR(ArrowShapeOf(TScanArrow::Right, 0, 1).Head[2].Y, 0.5, 1e-9);
    EXPECT_NEAR(ArrowShapeOf(TScanArrow::RightThenDown, 1, 2).Stem.front().Y, 0.75, 1e-9);
}

}  // namespace
