// The single instances of an engine run: made on first read, fresh for each
// run, destroyed with their engine after its objects, newest first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RunInstances.h"
#include "support/TestEngine.h"

namespace {

std::vector<std::string> g_journal;

struct First {
    int value = 0;
    ~First() { g_journal.push_back("~First"); }
};
struct Second {
    // Reads First while being made: First is destroyed after it.
    Second() { engine::RunInstance<First>().value += 1; }
    ~Second() { g_journal.push_back("~Second"); }
};
struct LateMade {
    ~LateMade() { g_journal.push_back("~LateMade"); }
};
struct MakesOneWhenGone {
    ~MakesOneWhenGone() {
        engine::RunInstance<LateMade>();
        g_journal.push_back("~MakesOneWhenGone");
    }
};

// An object whose last hook still reads a single instance.
struct ReadsOnDestroy : engine::Component {
    void OnDestroy() override { g_journal.push_back("OnDestroy sees " + std::to_string(engine::RunInstance<First>().value)); }
};

TEST(RunInstances, EachRunMakesItsOwnAndDestroysThemWithTheEngine) {
    g_journal.clear();
    std::uint64_t firstRun = 0;
    {
        testsupport::TestEngine e;
        firstRun = e.engine().runId();
        EXPECT_EQ(engine::CurrentRunId(), firstRun);
        e.world().CreateGameObject("reader")->AddComponent<ReadsOnDestroy>();
        engine::RunInstance<MakesOneWhenGone>();
        engine::RunInstance<Second>();
        engine::RunInstance<First>().value += 10;
        EXPECT_EQ(&engine::RunInstance<First>(), e.engine().instances().Find<First>());
        EXPECT_EQ(e.engine().instances().Count(), 3u);
    }
    EXPECT_EQ(g_journal, (std::vector<std::string>{"OnDestroy sees 11", "~Second", "~First", "~MakesOneWhenGone",
                                                   "~LateMade"}));
    EXPECT_EQ(engine::CurrentRunId(), 0u);

    testsupport::TestEngine next;
    EXPECT_NE(next.engine().runId(), firstRun);
    EXPECT_EQ(engine::RunInstance<First>().value, 0) << "a new run starts from a fresh instance";
}

}  // namespace
