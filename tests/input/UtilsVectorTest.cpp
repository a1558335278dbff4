/*
 * Checks the vector helpers on literal inputs: text to vector and back, grid directions, angles,
 * triangles, a sector in front of an object and random points. Parsing is compared exactly, while
 * results that pass through angles get a small tolerance. The sector test builds an engine because
 * it needs a live transform, and the random test seeds the generator first; the others are plain
 * calls.
 */
#include "input/UtilsVector.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/TestEngine.h"
#include "util/UtilsRandom.h"

namespace {

TEST(UtilsVector, TextForms) {
    // Each text goes through both parsers. A wrong number of parts gives the zero vector, so
    // "1,2,3" is (0, 0) as a 2D vector, but a part that is no number becomes 0 on its own: "a,2"
    // gives (0, 2).
    struct Case {
        const char* text;
        glm::vec2 v2;
        glm::vec3 v3;
    } cases[] = {
        {"1.5,2", {1.5f, 2}, {0, 0, 0}},
        {"1,2,3", {0, 0}, {1, 2, 3}},
        {"a,2", {0, 2}, {0, 0, 0}},
        {"", {0, 0}, {0, 0, 0}},
        {" -1 , 4e1 ,0", {0, 0}, {-1, 40, 0}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(UtilsVector::ParseVector2(c.text), c.v2) << c.text;
        EXPECT_EQ(UtilsVector::ParseVector3(c.text), c.v3) << c.text;
    }
    EXPECT_TRUE(UtilsVector::ParseIntVector2("3,-4").IsSame(IntVector2(3, -4)));
    EXPECT_TRUE(UtilsVector::ParseIntVector3("1,2").IsSame(IntVector3(0, 0, 0)));
    EXPECT_EQ(UtilsVector::GetVector2String(glm::vec2(1.5f, 2)), "1.5,2");
    EXPECT_EQ(UtilsVector::GetVector3String(glm::vec3(0.1f, -3, 1e6f)), "0.1,-3,1000000");
    // Truncated towards zero, not floored: -2.9 becomes -2.
    EXPECT_EQ(UtilsVector::GetVector2String(IntVector2(2.9f, -2.9f)), "2,-2");
    // The float form reads back exactly.
    glm::vec3 odd(0.3f, 1.0f / 3.0f, -7.125f);
    EXPECT_EQ(UtilsVector::ParseVector3(UtilsVector::GetVector3String(odd)), odd);
}

TEST(UtilsVector, GridDirections) {
    // dir tells where first lies from second: larger y is 0, larger x is 2, smaller y or the same
    // cell is 4, smaller x is 6, a diagonal is -1. A y of 2.9 still counts as row 2.
    struct Case {
        glm::vec2 first, second;
        float dir;
    } cases[] = {
        {{3, 5}, {3, 2}, 0}, {{3, 2}, {3, 2}, 4}, {{3, 1}, {3, 2}, 4},
        {{5, 2}, {3, 2}, 2}, {{1, 2.9f}, {3, 2}, 6}, {{4, 4}, {3, 2}, -1},
    };
    for (auto& c : cases)
        EXPECT_EQ(UtilsVector::GetDirctionFrom(c.first, c.second), c.dir) << c.first.x << "," << c.first.y;
    EXPECT_TRUE(UtilsVector::GetNextPosFromDir(IntVector2(2, 2), 0).IsSame(IntVector2(2, 3)));
    EXPECT_TRUE(UtilsVector::GetNextPosFromDir(IntVector2(2, 2), 6).IsSame(IntVector2(1, 2)));
    EXPECT_TRUE(UtilsVector::GetNextPosFromDir(IntVector2(2, 2), 1).IsSame(IntVector2(0, 0)));
}

TEST(UtilsVector, AnglesAndShapes) {
    // Compared around the circle: 359 and 2 are 3 degrees apart, -178 and 180 are 2 apart.
    EXPECT_TRUE(UtilsVector::angleCompare(359, 2));
    EXPECT_TRUE(UtilsVector::angleCompare(-178, 180));
    EXPECT_FALSE(UtilsVector::angleCompare(10, 20));

    // The angle towards a direction turns forward onto that direction.
    for (glm::vec3 d : {glm::vec3(1, 0, 0), glm::vec3(0, 0, -2), glm::vec3(1, 1, 1), glm::vec3(0, -1, 0)}) {
        glm::vec3 back = UtilsVector::AngleToRad(UtilsVector::GetAngle(d));
        EXPECT_NEAR(glm::distance(back, glm::normalize(d)), 0, 1e-5f) << d.x << d.y << d.z;
    }
    // A yaw of 90 turns +z onto +x, so 2 units lead from x = 1 to x = 3.
    EXPECT_NEAR(glm::distance(UtilsVector::GetTargetPointByAngle({1, 0, 0}, {0, 90, 0}, 2), glm::vec3(3, 0, 0)), 0, 1e-5f);

    EXPECT_TRUE(UtilsVector::isINTriangle(glm::vec2(1, 1), {0, 0}, {4, 0}, {0, 4}));
    EXPECT_FALSE(UtilsVector::isINTriangle(glm::vec2(3, 3), {0, 0}, {4, 0}, {0, 4}));
    EXPECT_FLOAT_EQ(UtilsVector::triangleArea(glm::vec2(0, 0), {4, 0}, {0, 4}), 8);
    EXPECT_TRUE(UtilsVector::isEqual(glm::vec3(0), glm::vec3(2.9f, 0, 0)));
    // A gap equal to the limit is already too far.
    EXPECT_FALSE(UtilsVector::isEqual(glm::vec2(0), glm::vec2(1, 0), 1));
}

TEST(UtilsVector, SectorAheadOfAnObject) {
    testsupport::TestEngine e;
    auto* go = e.world().CreateGameObject("eye");
    go->transform().SetEulerAngles({0, 90, 0});  // facing +x
    auto& t = go->transform();
    EXPECT_TRUE(UtilsVector::isInGap({5, 0, 0}, t, 60, 10));
    EXPECT_TRUE(UtilsVector::isInGap({5, 3, 1}, t, 60, 10));  // height does not count
    EXPECT_FALSE(UtilsVector::isInGap({-5, 0, 0}, t, 60, 10));
    // This point is 45 degrees off the facing direction: 60 is the full opening, 30 to each side.
    EXPECT_FALSE(UtilsVector::isInGap({5, 0, 5}, t, 60, 10));
    EXPECT_NEAR(glm::distance(UtilsVector::GetForwardPoint(t, 2), glm::vec3(2, 0, 0)), 0, 1e-5f);
    EXPECT_EQ(UtilsVector::GetStepLenght(static_cast<engine::GameObject*>(nullptr), {1, 1, 1}, 2), glm::vec3(0));
}

TEST(UtilsVector, RandomPointsStayInsideTheSphere) {
    UtilsRandom::Seed(7);
    for (int i = 0; i < 2000; ++i) {
        glm::vec3 p = UtilsVector::getRandomGapPoint(glm::vec3(10, 0, 0), 3);
        ASSERT_LE(glm::distance(p, glm::vec3(10, 0, 0)), 3.0001f);
        glm::vec2 q = UtilsVector::getRandomGapPoint(glm::vec2(0), 0.5f);
        ASSERT_LE(glm::length(q), 0.5001f);
    }
}

}  // namespace
