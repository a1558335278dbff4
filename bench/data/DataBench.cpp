// Speed of the data and asset layers: loading the shipped tables and the
// catalogue, pooled asset lookups, template clones, a large catalogue.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetInfo.h"
#include "assets/AssetManager.h"
#include "data/tables/TableAnimalAsset.h"
#include "data/tables/TableFruit.h"
#include "data/tables/TableGameClassify.h"
#include "data/tables/TableGroupConfig.h"
#include "data/tables/TableItemDrop.h"
#include "data/tables/TableLanguage.h"
#include "data/tables/TableParamSetting.h"
#include "data/tables/TablePiano.h"
#include "data/tables/TablePlaneAsset.h"
#include "data/tables/TableRoundMenu.h"
#include "data/tables/TableSmallGameEmitter.h"
#include "data/tables/TableSmallGameThing.h"
#include "data/tables/TableSmallGameVoice.h"
#include "data/tables/TableSolveMashRule.h"
#include "data/tables/TableTest.h"
#include "data/tables/TableWord.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "toolkit/Font.h"
#include "toolkit/Template.h"

namespace {

namespace fs = std::filesystem;

// One headless engine over a resources root and a fresh data folder.
class BenchEngine {
public:
    explicit BenchEngine(fs::path resources) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Log::SetStderrEnabled(false);
        fs::create_directories(data_);
        engine::EngineOptions o;
        o.headless = true;
        o.virtualTime = true;
        o.dataDir = data_;
        o.resourcesDir = std::move(resources);
        engine_ = std::make_unique<engine::Engine>(o);
        engine_->Start();
    }
    ~BenchEngine() {
        engine_.reset();
        std::error_code ec;
        fs::remove_all(data_, ec);
    }
    engine::Engine& engine() { return *engine_; }

private:
    fs::path data_ = fs::temp_directory_path() / ("acorn-bench-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> engine_;
};

// A scratch resources root.
fs::path ScratchRoot(const std::string& tag) {
    fs::path root = fs::temp_directory_path() / ("acorn-bench-res-" + tag + "-" + std::to_string(::getpid()));
    fs::create_directories(root / "table" / "EditorProduce");
    return root;
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void LoadAllTables() {
    TableFruit::Inst().Reset();
    TableGameClassify::Inst().Reset();
    TableLanguage::Inst().Reset();
    TableParamSetting::Inst().Reset();
    TablePlaneAsset::Inst().Reset();
    TablePiano::Inst().Reset();
    TableAnimalAsset::Inst().Reset();
    TableGroupConfig::Inst().Reset();
    TableItemDrop::Inst().Reset();
    TableRoundMenu::Inst().Reset();
    TableSmallGameEmitter::Inst().Reset();
    TableSmallGameThing::Inst().Reset();
    TableSmallGameVoice::Inst().Reset();
    TableSolveMashRule::Inst().Reset();
    TableTest::Inst().Reset();
    TableWord::Inst().Reset();
}

// With `firstRun` the catalogue's compiled copy is removed before each load
// (the first start after an install or a catalogue change); otherwise the
// catalogue is read as every later start reads it.
// The compiled copy of the catalogue a start leaves in the persistent-data folder.
fs::path CompiledCatalogue(BenchEngine& e) { return e.engine().paths().persistentData / "cache" / "catalogue.bin"; }

// Outside the timing: the next load is a first start's, parsing the JSON.
void ForgetUntimed(benchmark::State& state, const fs::path& compiled) {
    state.PauseTiming();
    fs::remove(compiled);
    state.ResumeTiming();
}

void LoadShippedTablesAndCatalogue(benchmark::State& state, bool firstRun) {
    BenchEngine e(ACORN_RESOURCES_DIR);
    LoadAllTables();
    if (TableFruit::Inst().Count() == 0) {
        state.SkipWithError("the resources root has no tables; build the resources first");
        return;
    }
    AssetInfo::Infos();
    const fs::path cache = CompiledCatalogue(e);
    for (auto _ : state) {
        if (firstRun) ForgetUntimed(state, cache);
        LoadAllTables();
        AssetInfo::Reload();
        benchmark::DoNotOptimize(AssetInfo::Infos().size());
    }
    state.counters["target_ms"] = 5;
    state.counters["fruits"] = TableFruit::Inst().Count();
    state.counters["catalogue"] = static_cast<double>(AssetInfo::Infos().size());
}
void BM_LoadShippedTablesAndCatalogue(benchmark::State& state) { LoadShippedTablesAndCatalogue(state, false); }
void BM_LoadShippedTablesAndCatalogueFirstRun(benchmark::State& state) { LoadShippedTablesAndCatalogue(state, true); }
BENCHMARK(BM_LoadShippedTablesAndCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadShippedTablesAndCatalogueFirstRun)->Unit(benchmark::kMillisecond);

void BM_LoadAssetPooledById(benchmark::State& state) {
    const fs::path root = ScratchRoot("pooled");
    Write(root / "table/EditorProduce/model_setup.txt",
          R"({"sound":{"40100111":{"modelId":40100111,"decri":"praise","path":"Assets/Resources/Sound/praise.txt"}}})");
    Write(root / "Sound/praise.txt", "a pooled asset");
    BenchEngine e(root);
    AssetInfo::Reload();
    if (!AssetManager::LoadAsset(40100111)) {
        state.SkipWithError("the asset did not load");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(AssetManager::LoadAsset(40100111));
    state.counters["target_ns"] = 1000;
    fs::remove_all(root);
}
BENCHMARK(BM_LoadAssetPooledById);

// 50 objects: a root with 7 rows of 6 cells; with `labels` every other
// cell is a label (text measured when made), else every cell a widget.
std::string FiftyObjectTemplate(bool labels) {
    std::string rows;
    for (int r = 0; r < 7; ++r) {
        std::string cells;
        for (int c = 0; c < 6; ++c) {
            const char* component = labels && c % 2 ? R"({"Label":{"text":"七","fontSize":24}})"
                                                    : R"({"Widget":{"width":64,"height":64}})";
            cells += std::string(c ? "," : "") + R"({"name":"cell)" + std::to_string(c) +
                     R"(","position":[)" + std::to_string(c * 70) + R"(,0,0],"components":[)" + component + "]}";
        }
        rows += std::string(r ? "," : "") + R"({"name":"row)" + std::to_string(r) + R"(","position":[0,)" +
                std::to_string(r * 70) + R"(,0],"children":[)" + cells + "]}";
    }
    return R"({"name":"window","components":[{"Widget":{"width":1280,"height":720}}],"children":[)" + rows + "]}";
}

// How the clones are made and kept.
struct CloneCase {
    bool direct = false;  // the toolkit's own instantiation, without the asset manager
    bool labels = false;
    // Clones alive at once before they are destroyed (untimed). 1 is how the
    // app opens a window: one clone, destroyed when the window hides, in a
    // world that already holds the menu (kBackdrop clones stand for it).
    std::size_t kept = 1;
};
constexpr int kBackdrop = 10;

void CloneFiftyObjectTemplate(benchmark::State& state, CloneCase c) {
    const fs::path root = ScratchRoot("clone");
    Write(root / "UI/Window/fifty.tpl", FiftyObjectTemplate(c.labels));
    BenchEngine e(root);
    // Held as a running app holds it: the toolkit reopens its default font
    // whenever nothing holds it.
    const auto font = toolkit::Font::Default();
    engine::GameObject* first = AssetManager::LoadGameObject("UI/Window/fifty");
    if (!first) {
        state.SkipWithError("the template did not load");
        return;
    }
    const auto tpl = AssetManager::LoadAsset<toolkit::Template>("UI/Window/fifty");
    for (int i = 1; i < kBackdrop; ++i) tpl->Instantiate(e.engine().world());
    std::vector<engine::GameObject*> made;
    made.reserve(c.kept);
    for (auto _ : state) {
        made.push_back(c.direct ? tpl->Instantiate(e.engine().world()) : AssetManager::LoadGameObject("UI/Window/fifty"));
        if (made.size() == c.kept) {
            state.PauseTiming();
            for (engine::GameObject* go : made) e.engine().world().Destroy(go);
            e.engine().world().FlushDestroyed();
            made.clear();
            state.ResumeTiming();
        }
    }
    if (c.kept == 1) state.counters["target_us"] = 50;
    state.counters["objects"] = static_cast<double>(tpl->nodes().size());
    fs::remove_all(root);
}
void BM_CloneFiftyObjectTemplate(benchmark::State& state) { CloneFiftyObjectTemplate(state, {}); }
void BM_CloneFiftyObjectTemplateWithLabels(benchmark::State& state) {
    CloneFiftyObjectTemplate(state, {.labels = true});
}
void BM_InstantiateFiftyObjectTemplateDirect(benchmark::State& state) {
    CloneFiftyObjectTemplate(state, {.direct = true});
}
// A stress figure without a target: 256 clones (12,800 objects) pile up
// before any is destroyed; the allocator's slow path then dominates.
void BM_CloneFiftyObjectTemplateBurstOf256(benchmark::State& state) {
    CloneFiftyObjectTemplate(state, {.kept = 256});
}
BENCHMARK(BM_CloneFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CloneFiftyObjectTemplateWithLabels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstantiateFiftyObjectTemplateDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CloneFiftyObjectTemplateBurstOf256)->Unit(benchmark::kMicrosecond);

// With `firstRun` the compiled copy in the persistent-data folder is removed
// before each load, so the JSON is parsed every time.
void LoadTwoThousandCatalogueEntries(benchmark::State& state, bool firstRun) {
    const fs::path root = ScratchRoot("catalogue");
    std::string text = R"({"pictures":{"name":"图片")";
    for (int i = 0; i < 2000; ++i) {
        const std::string id = std::to_string(30100000 + i);
        text += ",\"" + id + R"(":{"modelId":)" + id + R"(,"decri":"图片 )" + std::to_string(i) +
                R"(","path":"Assets/Resources/Texture/pic/)" + std::to_string(i) + R"(.png"})";
    }
    Write(root / "table/EditorProduce/model_setup.txt", text + "}}");
    BenchEngine e(root);
    const fs::path cache = CompiledCatalogue(e);
    for (auto _ : state) {
        if (firstRun) ForgetUntimed(state, cache);
        AssetInfo::Reload();
        benchmark::DoNotOptimize(AssetInfo::Infos().size());
    }
    state.counters["target_ms"] = 5;
    state.counters["entries"] = static_cast<double>(AssetInfo::Infos().size());
    fs::remove_all(root);
}
void BM_LoadTwoThousandCatalogueEntries(benchmark::State& state) { LoadTwoThousandCatalogueEntries(state, false); }
void BM_LoadTwoThousandCatalogueEntriesFirstRun(benchmark::State& state) { LoadTwoThousandCatalogueEntries(state, true); }
BENCHMARK(BM_LoadTwoThousandCatalogueEntries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTwoThousandCatalogueEntriesFirstRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
