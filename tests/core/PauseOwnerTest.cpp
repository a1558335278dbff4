/*
 * Checks who decides whether game code is paused, then two small core helpers. Elements ask their
 * own power owner, else a static default one, while controllers ask the power set on them and run
 * when there is none. Fake powers with a plain flag stand in for both. The singleton tests count
 * constructions and destructions through static counters, once without an engine and once across
 * two engine runs, and the last test calls set and unset callbacks.
 */
#include <gtest/gtest.h>

#include "core/ControllerBase.h"
#include "core/GameElement.h"
#include "core/SingerObject.h"
#include "core/UtilsEvent.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/TestEngine.h"
#include "util/Callback.h"

namespace {

struct FakePower : EnginePower {
    bool stopped = false;
    bool IsStop() const override { return stopped; }
    bool IsCannotControl() const override { return false; }
};

// Stands in for the application root: a component that is the pause owner.
struct FakeRoot : engine::Component, EnginePower {
    bool stopped = false;
    bool IsStop() const override { return stopped; }
    bool IsCannotControl() const override { return false; }
};

struct Element : GameElement {
    void StopSelf() { isStopSelf = true; }
};

class PauseOwnerTest : public ::testing::Test {
protected:
    // The default power is static and would carry over into the next test. The destructor body
    // runs before the engine member is destroyed, so the pointer is reset while the root it may
    // name still exists.
    ~PauseOwnerTest() override { GameElement::SetDefaultPower(nullptr); }
    testsupport::TestEngine e;
};

TEST_F(PauseOwnerTest, ElementsAskTheirOwnerElseTheRoot) {
    auto* root = e.world().CreateGameObject("root")->AddComponent<FakeRoot>();
    auto* el = e.world().CreateGameObject("el")->AddComponent<Element>();
    el->StopSelf();
    EXPECT_TRUE(el->_isStop());  // no owner at all: its own flag

    GameElement::SetDefaultPower(root);
    EXPECT_EQ(el->PowerOwner(), root);
    root->stopped = true;
    EXPECT_TRUE(el->_isStop());
    root->stopped = false;
    // StopSelf is still in force here, so a false result shows that BaseIsStop answers from the
    // owner and leaves the element's own flag out.
    EXPECT_FALSE(el->BaseIsStop());

    FakePower own;
    own.stopped = true;
    el->SetPowerOwner(&own);
    EXPECT_TRUE(el->_isStop());

    // A destroyed root is no owner any more.
    el->SetPowerOwner(nullptr);
    // The default power must read as null straight after Destroy, with no frame run in between.
    e.world().Destroy(&root->gameObject());
    EXPECT_EQ(GameElement::DefaultPower(), nullptr);
    el->gameObject().SetActive(false);  // disabling clears the own flag
    EXPECT_FALSE(el->_isStop());
}

TEST_F(PauseOwnerTest, ControllersRunWithoutOwnerOrWhileItRuns) {
    auto* c = e.world().CreateGameObject("ctl")->AddComponent<ControllerBase>();
    EXPECT_TRUE(c->CanUpdate());
    FakePower p;
    c->SetPower(&p);
    EXPECT_TRUE(c->CanUpdate());
    p.stopped = true;
    EXPECT_FALSE(c->CanUpdate());
}

struct Manager : SingerObject<Manager> {
    static inline int made = 0;
    Manager() { ++made; }
    int value = 0;
};

// No other test here reads Manager, so its counter can start at 0. Three reads through inst() must
// then leave it at 1.
TEST(SingerObject, MadeOnFirstReadThenKept) {
    EXPECT_EQ(Manager::made, 0);
    Manager::inst().value = 7;
    EXPECT_EQ(Manager::inst().value, 7);
    EXPECT_EQ(Manager::made, 1);
}

struct RunManager : SingerObject<RunManager> {
    static inline int alive = 0;
    RunManager() { ++alive; }
    ~RunManager() { --alive; }
    int value = 0;
};

TEST(SingerObject, EachEngineRunHasItsOwnDestroyedWithTheEngine) {
    {
        testsupport::TestEngine e;
        RunManager::inst().value = 5;
        EXPECT_EQ(RunManager::inst().value, 5);
        EXPECT_EQ(RunManager::alive, 1);
    }
    // Leaving the block destroys the engine and the instance with it. The second engine therefore
    // starts with a new object whose value is 0, not the 5 written before.
    EXPECT_EQ(RunManager::alive, 0);
    testsupport::TestEngine e;
    EXPECT_EQ(RunManager::inst().value, 0);
}

TEST(UtilsEvent, CallsOnlyWhatIsSet) {
    int sum = 0;
    Callback<int, int> add = [&](int a, int b) { sum += a + b; };
    std::function<void()> none;
    UtilsEvent::Excute(add, 2, 3);
    UtilsEvent::Excute(none);
    // An empty callback that takes an argument is skipped as well, so the sum stays at 2 + 3 = 5.
    UtilsEvent::Excute(Callback<int>(), 1);
    EXPECT_EQ(sum, 5);
}

}  // namespace
