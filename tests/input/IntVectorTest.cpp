/*
 * Checks that the vectors keep their exact floats while integer reads cut toward zero, so -2.9
 * reads as -2.
 */
#include <gtest/gtest.h>

#include "input/IntVector2.h"
#include "input/IntVector3.h"
#include "input/IntVector4.h"

namespace {

TEST(IntVector, ReadsTruncatedKeepsExact) {
    IntVector2 v(2.9f, -2.9f);
    EXPECT_EQ(v.x(), 2);
    EXPECT_EQ(v.y(), -2);
    EXPECT_EQ(v.ToVector2(), glm::vec2(2.9f, -2.9f));
    v.SetX(7);
    EXPECT_EQ(v.fx, 7.0f);

    IntVector3 a = IntVector3::ParseVector3({1.2f, 2.7f, -0.5f});
    // IsSame compares the truncated values: 2.7 counts as 2 and -0.5 as 0.
    EXPECT_TRUE(a.IsSame(IntVector3(1, 2, 0)));
    EXPECT_FALSE(a.IsSame(IntVector3(1, 3, 0)));
    IntVector4 w(1, 2, 3, 4);
    EXPECT_EQ(w.ToVector4(), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(IntVector2().ToVector2(), glm::vec2(0));
}

}  // namespace
