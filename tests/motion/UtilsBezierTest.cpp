/*
 * Checks the quadratic Bezier point at both ends and the middle, then uses that same function as
 * the yardstick for the sampled list.
 */
#include "motion/UtilsBezier.h"

#include <gtest/gtest.h>

namespace {

TEST(UtilsBezier, QuadraticPointHitsEndsAndMidpoint) {
    glm::vec3 p0{0, 0, 0}, p1{50, 100, 0}, p2{100, 0, 0};
    EXPECT_EQ(UtilsBezier::CalculateCubicBezierPoint(0, p0, p1, p2), p0);
    EXPECT_EQ(UtilsBezier::CalculateCubicBezierPoint(1, p0, p1, p2), p2);
    glm::vec3 mid = UtilsBezier::CalculateCubicBezierPoint(0.5f, p0, p1, p2);
    // Weights at 0.5 are 0.25, 0.5 and 0.25: 0.5 * 50 + 0.25 * 100 = 50.
    EXPECT_FLOAT_EQ(mid.x, 50);
    EXPECT_FLOAT_EQ(mid.y, 50);  // 2 * 0.25 * 100
}

TEST(UtilsBezier, ListLeavesOutTheStartAndEndsOnTheEnd) {
    // With the control point on the start, x is 4 * t * t, so the points are unevenly spaced:
    // 0.25, 1, 2.25, 4.
    glm::vec3 p0{0, 0, 0}, p1{0, 0, 0}, p2{4, 0, 0};
    auto points = UtilsBezier::GetBeizerList(p0, p1, p2, 4);
    ASSERT_EQ(points.size(), 4u);
    const float ts[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(points[i], UtilsBezier::CalculateCubicBezierPoint(ts[i], p0, p1, p2)) << i;
    EXPECT_EQ(points.back(), p2);
    // A count of 0 gives no points at all, not even the end.
    EXPECT_TRUE(UtilsBezier::GetBeizerList(p0, p1, p2, 0).empty());
}

}  // namespace
