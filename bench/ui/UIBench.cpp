// Speed of the UI framework: a 100-object window template instantiated and
// bound, a full window cycle (create, init, show, hide, destroy), and a list
// view refilled with 100 records (which must create no object once filled).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "ui/components/UIComponentTypes.h"
#include "ui/components/list/CgListView.h"
#include "ui/overlay/CgMaskManager.h"
#include "ui/root/AllUIManager.h"
#include "ui/root/CgUIConfig.h"
#include "ui/window/WindowInst.h"
#include "ui/window/WindowManager.h"

namespace fs = std::filesystem;

namespace {

// 100 objects: a background, a close button, 4 inner panels, and 94
// buttons (sprite + collider) and labels in rows.
std::string WindowTemplate() {
    // The text starts with two finished objects, so each object added below can put its comma in
    // front without a check for the first one.
    std::string children = R"({"name": "backGround", "components": [{"Sprite": {"atlas": "Common",
        "sprite": "window_frame", "type": "Sliced", "width": 1100, "height": 640}}]},
      {"name": "closeBtn", "position": [500, 280, 0], "components": [{"Sprite": {"atlas": "Common",
        "sprite": "btn_close", "width": 96, "height": 96, "depth": 4}}, {"BoxCollider": {}}, {"Button": {}}]})";
    for (int p = 0; p < 4; ++p) {
        children.append(R"(, {"name": "panel)").append(std::to_string(p));
        children.append(R"(", "components": [{"Panel": {"depth": )").append(std::to_string(p + 1)).append("}}]}");
    }
    // Ten columns 100 apart and rows 50 apart: k = 93 lands at x = -450 + 3 * 100 = -150 and y =
    // 200 - 9 * 50 = -250.
    for (int k = 0; k < 94; ++k) {
        std::string pos = "[";
        pos.append(std::to_string(-450 + (k % 10) * 100)).append(", ").append(std::to_string(200 - (k / 10) * 50));
        pos.append(", 0]");
        // Even numbers become buttons and odd ones labels, so the names run btn_0, lab_1, btn_2 up
        // to lab_93. BenchWindow::init counts on this numbering.
        if (k % 2 == 0) {
            children.append(R"(, {"name": "btn_)").append(std::to_string(k)).append(R"(", "position": )").append(pos);
            children.append(R"(, "components": [{"Sprite": {"atlas": "Common", "sprite": "btn_green", "type": "Sliced",
                        "width": 90, "height": 44, "depth": 2}}, {"BoxCollider": {}}]})");
        } else {
            children.append(R"(, {"name": "lab_)").append(std::to_string(k)).append(R"(", "position": )").append(pos);
            children.append(R"(, "components": [{"Label": {"text": "标签 )").append(std::to_string(k));
            children.append(R"(", "depth": 3}}]})");
        }
    }
    std::string out = R"({"name": "benchwindow", "components": [{"Panel": {}}], "children": [)";
    return out.append(children).append("]}");
}

// One item cell under a clipped grid, which the list view clones. The 1000 x 600 clip region holds
// 5 x 5 cells of 200 x 120, so 20 elements (4 rows) fit in view while 200,000 make 40,000 rows.
// OpenBenchList finds the label by the name "txt", so the two must change together.
std::string ListTemplate() {
    return R"({"name": "list", "children": [
      {"name": "Scroll View", "components": [{"Panel": {"depth": 5, "clipping": "Clip", "clipRegion": [0, 0, 1000, 600]}},
                                             {"ScrollView": {}}],
       "children": [{"name": "Grid", "components": [{"Grid": {"maxPerLine": 5, "cellWidth": 200, "cellHeight": 120}}],
         "children": [{"name": "Item", "components": [
             {"Sprite": {"atlas": "Common", "sprite": "btn_blue", "type": "Sliced", "width": 180, "height": 100}},
             {"BoxCollider": {}}, {"CgListItem": {}}],
           "children": [{"name": "txt", "components": [{"Label": {"text": "", "depth": 2}}]}]}]}]}]})";
}

// An AutoProduce-style window binding twenty children by path.
class BenchWindow : public Window {
public:
    // The handle is shared by all callers. Once the window's object has been destroyed and
    // flushed, the next call builds and initialises a new one, which is how the benchmarks below
    // get a fresh window in each iteration.
    static BenchWindow* inst() { return LoadWindowByPath(inst_, "UI/Bench/benchwindow"); }
    std::vector<engine::Handle<toolkit::Sprite>> btn;
    std::vector<engine::Handle<toolkit::Label>> lab;
    void initAutoPanel() override { isAutoAddPanel = true; }
    void init() override {
        btn.resize(10);
        lab.resize(10);
        // Binds the first ten of each kind: k = 9 asks for btn_18 and lab_19. These names must
        // exist in WindowTemplate.
        for (int k = 0; k < 10; ++k) {
            BindChild(btn[k], "btn_" + std::to_string(2 * k));
            BindChild(lab[k], "lab_" + std::to_string(2 * k + 1));
        }
        for (auto& b : btn) SetOnClick(b.Get(), [this] { ++clicks; });
    }
    int clicks = 0;

private:
    static inline engine::Handle<BenchWindow> inst_;
};

// Every window close stores the interstitial counter, and the preferences
// store syncs each write to disk. On a tmpfs that sync costs nothing, so the
// cycle figures measure the framework's own work; BM_DurableCloseCount
// measures the sync on the disk of the temporary folder on its own.
fs::path PrefsDir() {
    // With the error code, a missing /dev/shm gives false instead of an exception, and the
    // temporary folder is used.
    std::error_code ec;
    return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

// Scene objects and components alive in the world, inactive ones included.
std::size_t CountObjects(const engine::World& world) {
    std::size_t n = 0;
    // A copy of the root list serves as the stack for a walk without recursion, so popping entries
    // leaves the world untouched. An object with two components adds 3 to the count.
    std::vector<engine::GameObject*> stack = world.roots();
    while (!stack.empty()) {
        engine::GameObject* go = stack.back();
        stack.pop_back();
        n += 1 + go->components().size();
        for (engine::GameObject* child : go->children()) stack.push_back(child);
    }
    return n;
}

struct BenchUI {
    fs::path dir;
    std::unique_ptr<engine::Engine> engine;

    BenchUI() {
        // Set before the engine is built, since SDL reads its driver choice when it starts; the 1
        // replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir = fs::temp_directory_path() / ("acorn-bench-ui-" + std::to_string(getpid()));
        // UI is made as a real folder and only its entries are linked. Were UI itself a link, the
        // bench templates written below would end up in the built resources. Creating a link
        // throws when the name is taken, so the built UI folder must have no entry called Bench.
        fs::create_directories(dir / "res" / "UI" / "Bench");
        const fs::path built = ACORN_BENCH_RESOURCES_DIR;
        for (const auto& entry : fs::directory_iterator(built)) {
            if (entry.path().filename() == "UI") {
                for (const auto& ui : fs::directory_iterator(entry.path()))
                    fs::create_symlink(ui.path(), dir / "res" / "UI" / ui.path().filename());
            } else {
                fs::create_symlink(entry.path(), dir / "res" / entry.path().filename());
            }
        }
        // Each stream is a temporary that closes at the end of its statement, so both templates
        // are complete on disk before the engine starts. The file names must match the paths used
        // by BenchWindow::inst and OpenBenchList.
        std::ofstream(dir / "res" / "UI" / "Bench" / "benchwindow.tpl") << WindowTemplate();
        std::ofstream(dir / "res" / "UI" / "Bench" / "list.tpl") << ListTemplate();
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::EngineOptions o;
        o.headless = true;
        o.virtualTime = true;
        o.dataDir = PrefsDir() / ("acorn-bench-ui-" + std::to_string(getpid()));
        o.resourcesDir = dir / "res";
        engine = std::make_unique<engine::Engine>(o);
        engine->Start();
        UIComponentTypes::Register();
        AllUIManager::Init(true);
        AllUIManager::AddPanel("WindowsManager", &WindowManager::inst());
        AllUIManager::AddPanel("CgMaskManager", &CgMaskManager::inst());
        // The names here must be the ones given to AddPanel above.
        AllUIManager::SetDepths({{"WindowsManager", 28}, {"CgMaskManager", 27}});
        WindowManager::inst().OpenMask();
        engine->RunFrames(2);
    }
    ~BenchUI() {
        // The engine goes first, because its data and resource folders are deleted next. Removing
        // the tree deletes the links in it, not the built resources they point to.
        engine.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
        // Rebuilds the data folder's path from the same process id. If PrefsDir fell back to the
        // temporary folder, this is the folder just removed, and the call finds nothing to do.
        fs::remove_all(PrefsDir() / ("acorn-bench-ui-" + std::to_string(getpid())), ec);
    }
};

// Built on first use and shared by the benchmarks that call it, so the engine starts once although
// the library may call a benchmark function several times. Whatever one benchmark leaves in the
// world is therefore still there for the next.
BenchUI& UI() {
    static BenchUI ui;
    return ui;
}

void BM_WindowTemplateInstantiateAndBind(benchmark::State& state) {
    BenchUI& ui = UI();
    BenchWindow* w = BenchWindow::inst();  // the template is read and cached once
    // btn[9] is the last button bound, so a handle there shows that init got through the
    // template's names.
    if (!w || w->btn[9].Get() == nullptr) {
        state.SkipWithError("bench window did not bind");
        return;
    }
    // The checking window must be gone before timing starts, or the first timed inst() would
    // return it instead of building one.
    ui.engine->world().Destroy(&w->gameObject());
    ui.engine->world().FlushDestroyed();
    for (auto _ : state) {
        BenchWindow* fresh = BenchWindow::inst();
        benchmark::DoNotOptimize(fresh);
        // Destruction is kept out of the figure, yet it has to happen in each iteration so that
        // the next inst() builds again.
        state.PauseTiming();
        ui.engine->world().Destroy(&fresh->gameObject());
        ui.engine->world().FlushDestroyed();
        state.ResumeTiming();
    }
    // The 100 children plus the window's root, written as a constant rather than counted.
    state.counters["objects"] = 101;
    // A figure to read beside the measured time; exceeding it does not fail the run.
    state.counters["target_us"] = 300;
}
BENCHMARK(BM_WindowTemplateInstantiateAndBind)->Unit(benchmark::kMicrosecond);

void BM_WindowCycle(benchmark::State& state) {
    BenchUI& ui = UI();
    auto& world = ui.engine->world();
    for (auto _ : state) {
        BenchWindow* w = BenchWindow::inst();  // create + init
        w->show();
        w->hide();  // OnHide, off the stack, destroyed, close counted
        world.FlushDestroyed();
    }
    state.counters["target_us"] = 1000;
}
BENCHMARK(BM_WindowCycle)->Unit(benchmark::kMicrosecond);

// Where the time of one cycle goes, in microseconds per phase.
void BM_WindowCyclePhases(benchmark::State& state) {
    // Calls the steps of hide() one by one so that each can be timed. If hide() changes, this
    // sequence has to follow, or the phases no longer add up to BM_WindowCycle.
    BenchUI& ui = UI();
    auto& world = ui.engine->world();
    double t[5] = {0};
    int n = 0;
    for (auto _ : state) {
        auto c0 = std::chrono::steady_clock::now();
        BenchWindow* w = BenchWindow::inst();
        auto c1 = std::chrono::steady_clock::now();
        w->show();
        auto c2 = std::chrono::steady_clock::now();
        w->OnHide();
        w->dispose();
        auto c3 = std::chrono::steady_clock::now();
        WindowManager::inst().CountWindowClose();
        auto c4 = std::chrono::steady_clock::now();
        world.FlushDestroyed();
        auto c5 = std::chrono::steady_clock::now();
        // Summed after the last clock reading, so this arithmetic falls in none of the five
        // phases. Creates of 100, 110 and 120 us give t[0] = 330, reported as 330 / 3 = 110.
        t[0] += std::chrono::duration<double, std::micro>(c1 - c0).count();
        t[1] += std::chrono::duration<double, std::micro>(c2 - c1).count();
        t[2] += std::chrono::duration<double, std::micro>(c3 - c2).count();
        t[3] += std::chrono::duration<double, std::micro>(c4 - c3).count();
        t[4] += std::chrono::duration<double, std::micro>(c5 - c4).count();
        ++n;
    }
    state.counters["create"] = t[0] / n;
    state.counters["show"] = t[1] / n;
    state.counters["dispose"] = t[2] / n;
    state.counters["prefs"] = t[3] / n;
    state.counters["free"] = t[4] / n;
}
BENCHMARK(BM_WindowCyclePhases)->Unit(benchmark::kMicrosecond);

// A list from the bench's template under the UI root, each item showing
// `text` of its data. False when the template is missing.
template <class TextOf>
bool OpenBenchList(CgListView& list, TextOf text) {
    list.setURL("UI/Bench/list");
    if (!list.display()) return false;
    list.display()->SetParent(CgUIConfig::AllUI(), false);
    // Both callbacks are set before the caller fills the list. The first stores an item's label
    // under "txt" when the item is made; the second fetches it by that key on each display,
    // avoiding a new search of the children.
    list.OnItemInit = [](CgListItem* item) { item->AddUIComponent("txt", item->GetChild<toolkit::Label>("txt")); };
    // `text` is captured by copy because the callback outlives this function. It must cast to
    // exactly the element type given to SetData, as std::any_cast throws on any other type.
    list.OnItemDisplay = [text](CgListItem* item, const std::any& data) {
        if (auto* l = item->GetUIComponent<toolkit::Label>("txt")) l->SetText(text(data));
    };
    return true;
}

void BM_ListRefill100(benchmark::State& state) {
    BenchUI& ui = UI();
    CgListView list;
    if (!OpenBenchList(list, [](const std::any& data) { return *std::any_cast<const std::string*>(data); })) {
        state.SkipWithError("list template missing");
        return;
    }
    std::vector<std::string> names;
    for (int k = 0; k < 100; ++k) names.push_back("第" + std::to_string(k) + "项");
    std::vector<const std::string*> records;
    // Pointers are taken only after all names are in place, since a growing vector would move the
    // strings and leave earlier pointers dangling.
    for (auto& n : names) records.push_back(&n);
    list.SetData(records);  // the first filling clones the items
    ui.engine->RunFrames(1);
    const int clones = list.i;
    const std::size_t objects = CountObjects(ui.engine->world());
    for (auto _ : state) {
        list.SetData(records);
        benchmark::ClobberMemory();
    }
    // Converted to signed first, so a drop in the count shows as a negative number instead of
    // wrapping round.
    const auto created = static_cast<long>(CountObjects(ui.engine->world())) - static_cast<long>(objects);
    state.counters["clones_after_first"] = list.i - clones;
    state.counters["objects_after_first"] = static_cast<double>(created);
    state.counters["target_us"] = 500;
    // Marks the run as failed, so a refill that starts creating objects cannot pass as merely a
    // slower time.
    if (list.i != clones || created != 0) state.SkipWithError("a refill created objects");
}
BENCHMARK(BM_ListRefill100)->Unit(benchmark::kMicrosecond);

// Opening a list of N elements: a fresh list from its template, filled. A
// long list binds only the cells near its view (and the block's corners),
// so 200,000 elements open in about the time of 20.
void BM_ListOpen(benchmark::State& state) {
    BenchUI& ui = UI();
    std::vector<int> data(static_cast<std::size_t>(state.range(0)));
    // The elements are 0 to N - 1, prepared once outside the timed loop.
    std::iota(data.begin(), data.end(), 0);
    std::size_t bound = 0;
    for (auto _ : state) {
        CgListView list;
        if (!OpenBenchList(list, [](const std::any& data) { return std::to_string(std::any_cast<int>(data)); })) {
            state.SkipWithError("list template missing");
            return;
        }
        list.SetData(data);
        bound = list.Items_go().size();
        // Disposal and the frame after it are not timed; the list's own destructor, at the end of
        // the scope, is.
        state.PauseTiming();
        list.Dispose();
        ui.engine->RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["elements"] = static_cast<double>(data.size());
    state.counters["bound_items"] = static_cast<double>(bound);
}
BENCHMARK(BM_ListOpen)->Arg(20)->Arg(200000)->Unit(benchmark::kMicrosecond);

// The durable write of one window close on the disk of the temporary folder.
void BM_DurableCloseCount(benchmark::State& state) {
    // Uses the temporary folder directly, not PrefsDir, so that the sync reaches that folder's
    // disk.
    const fs::path file = fs::temp_directory_path() / ("acorn-bench-prefs-" + std::to_string(getpid()) + ".sqlite3");
    {
        engine::PrefsStore prefs(file);
        int c = 0;
        // Stores 1, 2, up to 7, then 0 and again 1, so each write differs from the one before.
        for (auto _ : state) prefs.SetInt(WindowManager::PLAY_GAME_TIME_KEY, ++c % 8);
    }
    // The store has been closed by the end of the block above, so its files can go, including the
    // -wal and -shm files SQLite may keep beside the database.
    std::error_code ec;
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(file.string() + end, ec);
}
BENCHMARK(BM_DurableCloseCount)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
