/*
 * Exercises a static event registry that maps string keys to ordered listener lists. The listeners
 * append text to one log vector in the fixture, so the tests read both call order and call count
 * from it. Changes are made from outside and from within a running Dispatch, and calls on unknown
 * keys must neither log nor fail. The registry outlives a test, which is why the fixture empties
 * it on both sides.
 */
#include "core/EventDispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "util/UtilsObjectTransform.h"
#include "support/LogCapture.h"

namespace {

class EventDispatchTest : public ::testing::Test {
protected:
    // Listeners made by Record hold a pointer to the fixture, so one left registered would write
    // into a destroyed object.
    EventDispatchTest() { EventDispatch::ClearAllEvents(); }
    ~EventDispatchTest() override { EventDispatch::ClearAllEvents(); }
    EventDispatch::Listener Record(std::string name) {
        return [this, name](const std::any& p) { log.push_back(name + ":" + UtilsObjectTransform::Tranform<std::string>(p)); };
    }
    std::vector<std::string> log;
};

TEST_F(EventDispatchTest, ListenersRunInOrderOnceEach) {
    auto a = Record("a"), b = Record("b");
    EventDispatch::AddEvent("E", a);
    EventDispatch::AddEvent("E", b);
    EventDispatch::AddEvent("E", a);
    // These two adds and the repeated one above must leave no trace: one dispatch of x gives
    // exactly a:x and b:x.
    EventDispatch::AddEvent("", a);
    EventDispatch::AddEvent("E", nullptr);
    EventDispatch::Dispatch("E", std::string("x"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:x", "b:x"}));

    EventDispatch::RemoveEvent("E", a);
    EventDispatch::Dispatch("E", std::string("y"));
    EXPECT_EQ(log.back(), "b:y");
    EXPECT_EQ(EventDispatch::ListenerCount("E"), 1u);
}

TEST_F(EventDispatchTest, ChangesFromInsideADispatch) {
    auto later = Record("later");
    EventDispatch::Listener remover = [&](const std::any&) {
        log.push_back("remover");
        EventDispatch::RemoveEvent("E", later);
    };
    // The remover goes in first so that it runs before the listener it removes, which must then be
    // skipped in the same dispatch.
    EventDispatch::AddEvent("E", remover);
    EventDispatch::AddEvent("E", later);
    EventDispatch::Dispatch("E");
    EXPECT_EQ(log, std::vector<std::string>{"remover"});

    log.clear();
    EventDispatch::Listener clearer = [&](const std::any&) {
        log.push_back("clearer");
        EventDispatch::ClearEvents("F");
    };
    EventDispatch::AddEvent("F", clearer);
    EventDispatch::AddEvent("F", later);
    EventDispatch::Dispatch("F");
    EXPECT_EQ(log, std::vector<std::string>{"clearer"});
    EXPECT_FALSE(EventDispatch::HasEvent("F"));
}

TEST_F(EventDispatchTest, UnknownKeysDoNothingQuietly) {
    testsupport::LogCapture lines;
    EventDispatch::Dispatch("nobody");
    EventDispatch::Dispatch("");
    EventDispatch::RemoveEvent("nobody", Record("x"));
    EventDispatch::ClearEvents("nobody");
    EXPECT_EQ(lines.Count(), 0u);
    EXPECT_TRUE(log.empty());
}

}  // namespace
