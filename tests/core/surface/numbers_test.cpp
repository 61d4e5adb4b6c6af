// Plot coordinates and the two rounding rules.
#include "surface/numbers.h"

#include <gtest/gtest.h>

using namespace vortan;

// A tie goes to the even neighbour, so 400.5 goes down but 401.5 goes up to 402.
TEST(Rounding, NearestSendsHalvesToEven)
{
    EXPECT_EQ(roundNearest(400.5), 400);
    EXPECT_EQ(roundNearest(401.5), 402);
    EXPECT_EQ(roundNearest(-2.5), -2);
    EXPECT_EQ(roundNearest(-3.5), -4);
    EXPECT_EQ(roundNearest(2.4999), 2);
    EXPECT_EQ(roundNearest(-2.7), -3);
}

TEST(Rounding, TruncationDropsTheFractionTowardZero)
{
    EXPECT_EQ(truncate(399.5), 399);
    EXPECT_EQ(truncate(-0.5), 0);
    EXPECT_EQ(truncate(2.7), 2);
    EXPECT_EQ(truncate(-2.7), -2);
}

TEST(PlotCoordinates, RulesApplyToTheWholeSum)
{
    // Truncation of 400 + (-0.5) gives 399; 400 plus the truncation of -0.5 would give 400.
    EXPECT_EQ(truncPixelX(-0.5), 399);
    // Y grows downward on the canvas, so the plot value is subtracted: 300 - 0.5 = 299.5,
    // truncated to 299.
    EXPECT_EQ(truncPixelY(0.5), 299);
    EXPECT_EQ(nearestPixelX(0.5), 400);
    EXPECT_EQ(nearestPixelX(1.5), 402);
    EXPECT_EQ(nearestPixelY(-0.5), 300);
    EXPECT_EQ(nearestPixelY(10), 290);
    // The way back from pixel to plot: X - 400 and 300 - Y, so row 600 gives -300.
    EXPECT_EQ(plotX(0), -400);
    EXPECT_EQ(plotY(0), 300);
    EXPECT_EQ(plotX(400), 0);
    EXPECT_EQ(plotY(600), -300);
}
