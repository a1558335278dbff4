/*
 * Checks casts out of std::any and between component pointers, which fall back to a default when
 * the type does not fit, and the null checks for pointers, std::any and lists.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "util/UtilsCheck.h"
#include "util/UtilsObjectTransform.h"
#include "support/LogCapture.h"

namespace {

struct Base : engine::Component {};
struct Derived : Base {};
// A sibling of Base, not a child of it, so casting it to Base* has to fail.
struct Other : engine::Component {};

TEST(UtilsObjectTransform, CastsOrGivesTheDefault) {
    testsupport::LogCapture log;

    EXPECT_EQ(UtilsObjectTransform::Tranform<int>(std::any(5)), 5);
    EXPECT_EQ(UtilsObjectTransform::Tranform<int>(std::any()), 0);
    // The text "5" is not parsed: the held type must match. Passing false keeps this mismatch out
    // of the log.
    EXPECT_EQ(UtilsObjectTransform::Tranform<int>(std::any(std::string("5")), false), 0);
    // A double is not narrowed to 2 either; it counts as a mismatch and gives 0.
    EXPECT_EQ(UtilsObjectTransform::Tranform<int>(std::any(2.5)), 0);

    Derived d;
    Other o;
    engine::Component* asComponent = &d;
    EXPECT_EQ(UtilsObjectTransform::Tranform<Base*>(asComponent), &d);
    EXPECT_EQ(UtilsObjectTransform::Tranform<Base*>(static_cast<engine::Component*>(&o)), nullptr);

    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);  // the double and the Other; the quiet one and the empty value say nothing
}

TEST(UtilsCheck, NullChecks) {
    int x = 0;
    std::vector<int*> full{&x, &x}, holed{&x, nullptr};
    const std::vector<int*>* missing = nullptr;
    EXPECT_TRUE(UtilsCheck::IsNull(static_cast<int*>(nullptr)));
    EXPECT_TRUE(UtilsCheck::IsNull(std::any()));
    EXPECT_FALSE(UtilsCheck::HasNull("full", full));
    EXPECT_TRUE(UtilsCheck::HasNull("holed", holed));
    // A missing list is reported as having a null, so one check covers both the list and its
    // items.
    EXPECT_TRUE(UtilsCheck::HasNull("missing", missing));
}

}  // namespace
