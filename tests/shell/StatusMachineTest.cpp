/*
 * Runs a status machine inside a test engine and checks the order of its steps, the scenes it asks
 * for and the hooks it calls on its state. A component on an object that outlives scene loads
 * passes each frame to the machine, and a scene listener reports each load to it. The state
 * appends its hooks to a list owned by the fixture, so a test reads the order of events from one
 * place. The later tests leave that fixture aside: they check how play counts are fitted to the
 * game list, and that a loading routine ends with the state that started it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/TableGameClassify.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "shell/status/MainStatusPlatform.h"
#include "shell/status/StatusManagerBase.h"
#include "support/TestEngine.h"
#include "support/LogCapture.h"

namespace {

using Step = StateStep;

// A main state that records its hooks.
struct RecordingState : MainStatusBase {
    // Not owned: the list belongs to the fixture and has to outlive the machine that holds this
    // state.
    std::vector<std::string>* calls;
    explicit RecordingState(std::vector<std::string>* c) : calls(c) {}
    void DoStartLoad() override {
        calls->push_back("load");
        // The base call starts the loading that leads on to Start; with the recording alone the
        // machine would not get past Loading.
        MainStatusBase::DoStartLoad();
    }
    void DoStart() override { calls->push_back("start"); }
    void DoUpdateNoStop() override { calls->push_back("update"); }
    void DoUpdateWhenStop() override { calls->push_back("update-stopped"); }
    void DoExit() override { calls->push_back("exit"); }
};

struct RecordingMachine : StatusManagerBase {
    std::vector<std::string>* calls;
    RecordingMachine(EnginePower* owner, std::vector<std::string>* c)
        : StatusManagerBase(owner, Deferred{}), calls(c) {
        // Setup runs here and not in the base constructor because registering the states needs
        // this class's InitAllStatus and a filled calls pointer, and neither is available while
        // the base is being built.
        Setup();
    }
    void InitAllStatus() override { RegistStatus(StatusType::Main, std::make_unique<RecordingState>(calls)); }
};

// The pause switch of the tests: setting stop makes both Driver and the machine see a paused
// application.
struct Power : EnginePower {
    bool stop = false;
    bool IsStop() const override { return stop; }
    bool IsCannotControl() const override { return false; }
};

// Drives the machine as the application root does: once per frame, and
// on every scene load.
struct Driver : engine::Component {
    StatusManagerBase* machine = nullptr;
    Power* power = nullptr;
    void Update() override {
        if (power->stop) machine->DoUpdateWhenStop();
        else machine->DoUpDateNoStop();
        // Runs on paused frames too, and after the pause-dependent hook, so the step logic moves
        // on whether or not the game is stopped.
        machine->DoUpdateNoMatterStop();
    }
};

class StatusMachineTest : public ::testing::Test {
protected:
    StatusMachineTest() {
        e.world().RegisterScene("Main", [this](engine::World&) { ++mainLoads; });
        e.world().AddSceneLoadedListener([this](const std::string&, int index) { machine.DoLevelWasLoaded(index); });
        engine::GameObject* go = e.world().CreateGameObject("driver");
        // Loading "Main" would otherwise remove the driver, and the machine would get no more
        // frames after its first scene change.
        go->DontDestroyOnLoad();
        auto* driver = go->AddComponent<Driver>();
        driver->machine = &machine;
        driver->power = &power;
    }
    int Count(const std::string& line) const { return log.CountExact(line); }

    testsupport::TestEngine e;
    std::vector<std::string> calls;
    int mainLoads = 0;
    Power power;
    // Declared after calls and power because it keeps their addresses: they are built before it
    // and destroyed after it.
    RecordingMachine machine{&power, &calls};
    testsupport::LogCapture log;  // after the machine: its own start line is not counted
};

TEST_F(StatusMachineTest, StartUpTimelineRunsTheStepsInOrder) {
    // The fixture's own machine started before the log capture existed, so a second one is built
    // just to have its start line counted.
    RecordingMachine another(&power, &calls);
    EXPECT_EQ(Count("状态机开启"), 1);
    machine.SetNextStatus(StatusType::Main);
    // The request takes effect on the step at once, but the scene is not asked for until a frame
    // has run.
    EXPECT_EQ(machine.Step, Step::Exit);
    EXPECT_EQ(machine.SceneName(), "Main");
    EXPECT_EQ(Count("Set Next=Main,name=Main"), 1);

    e.RunFrames(1);  // Exit -> Transform, scene requested
    EXPECT_EQ(machine.Step, Step::Transform);
    EXPECT_EQ(machine.CurrentStatus, machine.NextStatus);
    EXPECT_TRUE(machine.transform.IsTransform);
    EXPECT_EQ(Count("加载下一状态的场景=Main"), 1);

    e.RunFrames(1);  // the scene loads at the start of this frame; Loading starts
    EXPECT_EQ(mainLoads, 1);
    // No "exit" comes before "load": on the first switch there is no earlier state to leave.
    EXPECT_EQ(calls, std::vector<std::string>{"load"});
    EXPECT_FALSE(machine.transform.IsTransform);
    EXPECT_EQ(machine.Step, Step::Loading);

    e.RunFrames(3);  // the base loading waits one frame, then Start, then Update
    EXPECT_EQ(machine.Step, Step::Update);
    // A lower bound, since the frames run here may hold more than one update; only the first three
    // entries have a fixed order.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[1], "start");
    EXPECT_EQ(calls[2], "update");
    EXPECT_EQ(Count("加载下一状态的场景=Main"), 1) << "the scene was asked for once";

    // The root routes the pause-dependent hook and then the step logic, whose
    // Update step routes it once more: a state sees its hook twice a frame.
    power.stop = true;
    calls.clear();
    e.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"update-stopped", "update-stopped"}));
}

TEST_F(StatusMachineTest, RequestingTheCurrentStateRunsTheWholeSwitchAgain) {
    machine.SetNextStatus(StatusType::Main);
    // The timeline above reaches Update after 1 + 1 + 3 = 5 frames, so six leave one to spare.
    e.RunFrames(6);
    ASSERT_EQ(machine.Step, Step::Update);
    calls.clear();

    machine.SetNextStatus(StatusType::Main);
    e.RunFrames(6);
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "exit");
    EXPECT_EQ(calls[1], "load");
    EXPECT_EQ(calls[2], "start");
    EXPECT_EQ(mainLoads, 2);
    // One state object is registered per type, so switching Main to Main leaves the same pointer
    // on both sides. The switch is still complete: the state exits, and the scene loads a second
    // time.
    EXPECT_EQ(machine.PrevStatus, machine.CurrentStatus);
}

TEST_F(StatusMachineTest, AnUnregisteredTypeChangesNothing) {
    log.Clear();
    // Only Main is registered, so 7 finds no state. The scene name passed along must not cause a
    // load by itself either, which the frames run below confirm.
    machine.SetNextStatus(static_cast<StatusType>(7), "Elsewhere");
    // Loading is also the step of a machine that has had no request, so this shows the step was
    // left alone.
    EXPECT_EQ(machine.Step, Step::Loading);
    EXPECT_EQ(machine.NextStatus, nullptr);
    EXPECT_TRUE(log.lines.empty());
    e.RunFrames(3);
    EXPECT_EQ(mainLoads, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(StatusMachineTest, AnEmptySceneNameFallsBackToTheStatesScene) {
    machine.SetNextStatus(StatusType::Main);
    e.RunFrames(1);
    // The frame before this has already asked for "Main". Calling the transform by hand puts the
    // empty name in before that scene loads; the fallback then asks for "Main" again, yet the next
    // frame loads it once.
    machine.transform.StartTranform("");
    machine.transform.DoUpDate();
    EXPECT_EQ(Count("没有该场景,开始跳到状态对应的场景"), 1);
    e.RunFrames(1);
    EXPECT_EQ(mainLoads, 1);
}

TEST_F(StatusMachineTest, HooksOfTheStateRunOnlyInTheUpdateStep) {
    machine.SetNextStatus(StatusType::Main);
    // No frame is run, so the machine stays in Exit, where these calls must not reach the state.
    // Running frames would carry it on towards Update and spoil the check.
    machine.DoFixedUpdate();
    machine.DoLateUpdate();
    machine.DoUpDateNoStop();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(StatusManagerBase::GetNameFromStatus(StatusType::Main), "Main");
    EXPECT_EQ(StatusManagerBase::GetNameFromStatus(static_cast<StatusType>(0)), "None");
}

TEST(StatisticsBuilderTest, PadsOrCutsTheCountsToTheGameList) {
    // The game table is read from the resources, so the engine has to be up with them before the
    // table is used.
    testsupport::TestEngine e({.resources = true});
    const std::size_t games = TableGameClassify::Inst().AllDataCsBases().size();
    ASSERT_EQ(games, 15u);

    std::vector<int> empty;
    // Takes the counts by reference and resizes the caller's vector: an empty one comes back with
    // 15 zeros.
    auto records = MainStatusPlatform::BuildStatistics(empty);
    ASSERT_EQ(records.size(), games);
    EXPECT_EQ(empty.size(), games) << "the counts are padded in place";
    EXPECT_EQ(records[0].title, "识水果");
    EXPECT_EQ(records[14].title, "敲木琴");
    for (auto& r : records) EXPECT_EQ(r.val, 0);

    // Twenty counts against 15 games: indices 15 to 19 are cut, so the 9 at index 19 is lost,
    // while the 3 at index 0 and the 1 at index 5 stay with their games.
    std::vector<int> longer(20, 0);
    longer[0] = 3;
    longer[5] = 1;
    longer[19] = 9;
    records = MainStatusPlatform::BuildStatistics(longer);
    EXPECT_EQ(longer.size(), games);
    ASSERT_EQ(records.size(), games);
    EXPECT_EQ(records[0].val, 3);
    EXPECT_EQ(records[5].val, 1);
    EXPECT_EQ(records[5].title, "识数字");
}

// A state whose loading routine touches the state after its wait.
struct SlowLoadingState : MainStatusBase {
    // Kept outside the state so that the test can still read it after the state has been freed.
    int* resumed;
    int touched = 0;
    explicit SlowLoadingState(int* r) : resumed(r) {}
    engine::Routine LoadPreResource() override {
        co_await engine::WaitForSeconds{0.5f};
        ++*resumed;
        ++touched;  // reads the state: it must still exist
    }
};

struct SlowMachine : StatusManagerBase {
    int* resumed;
    // As in RecordingMachine, Setup waits for the constructor body: the state it creates is handed
    // the resumed pointer.
    SlowMachine(EnginePower* owner, int* r) : StatusManagerBase(owner, Deferred{}), resumed(r) { Setup(); }
    void InitAllStatus() override { RegistStatus(StatusType::Main, std::make_unique<SlowLoadingState>(resumed)); }
};

// The application root is a component and the power of its machine.
struct RootPower : engine::Component, EnginePower {
    bool IsStop() const override { return false; }
    bool IsCannotControl() const override { return false; }
};

TEST(StatusRoutineTest, ALoadingRoutineEndsWithTheStateThatStartedIt) {
    struct Case {
        const char* name;
        bool ownerIsComponent;  // else a plain power: the shared host runs the routine
        bool destroyOwnerObject;
    };
    for (Case c : {Case{"OnTheRootMachineFreed", true, false}, Case{"OnTheRootDestroyed", true, true},
                   Case{"OnTheSharedHost", false, false}}) {
        SCOPED_TRACE(c.name);
        testsupport::TestEngine e;
        int resumed = 0;
        Power plain;
        engine::GameObject* rootObject = e.world().CreateGameObject("root");
        auto* root = rootObject->AddComponent<RootPower>();
        EnginePower* power = c.ownerIsComponent ? static_cast<EnginePower*>(root) : &plain;
        auto machine = std::make_unique<SlowMachine>(power, &resumed);
        // Starts the loading directly on the state, without a status request, so no scene change
        // or step is involved.
        machine->AllStatus().at(StatusType::Main)->DoStartLoad();
        e.RunFrames(3);
        EXPECT_EQ(resumed, 0) << "still waiting";
        // Here the owner goes before the machine does, so the machine is then freed with its owner
        // already marked for destruction.
        if (c.destroyOwnerObject) e.world().Destroy(rootObject);
        machine.reset();  // the machine and its states go; the routine must not resume
        // Twice the routine's half-second wait, so a routine that had survived would have raised
        // the counter by now.
        e.RunSeconds(1.0);
        EXPECT_EQ(resumed, 0);
    }
}

// Without the early end, the same routine does resume on a living state.
TEST(StatusRoutineTest, ALoadingRoutineResumesWhileItsStateLives) {
    // The counterpart of the cases above: the same wait and the same run time with the machine
    // alive. It shows that their zero comes from the routine being ended and not from a wait that
    // never runs out.
    testsupport::TestEngine e;
    int resumed = 0;
    auto* root = e.world().CreateGameObject("root")->AddComponent<RootPower>();
    SlowMachine machine(root, &resumed);
    machine.AllStatus().at(StatusType::Main)->DoStartLoad();
    e.RunSeconds(1.0);
    EXPECT_EQ(resumed, 1);
}

}  // namespace
