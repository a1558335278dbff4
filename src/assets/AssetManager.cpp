/*
 * Finds an asset by trying the pool, then the resources folder, then, for catalogued assets, a
 * bundle file. Load runs these steps for every synchronous request and stores the result under one
 * key, the catalogue's full path or else the name as given; Remove uses the same key to drop both
 * the pool entry and the ordinary bundle. Pools and bundle tables share one ManagerState, replaced
 * when the engine run changes, so reach them through State(). List loads call LoadAsset from a
 * routine, while LoadAssetAsync hands its work to AsyncEvent.
 */
#include "assets/AssetManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

#include "assets/AssetBundle.h"
#include "assets/AssetInfo.h"
#include "assets/AsyncEvent.h"
#include "engine/RunInstances.h"
#include "core/ThreadAsyncManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceLoader.h"
#include "engine/Time.h"
#include "util/UtilsString.h"

namespace {

struct ManagerState {
    std::uint64_t run = 0;  // the engine run it was built in
    AssetManager::Pool pool;
    AssetManager::Pool poolEver;
    AssetManager::Bundles abs;
    AssetManager::Bundles absEver;
};

// The run id is compared at each call, and a new run replaces the whole state, releasing what the
// earlier run had pooled. The static object stays in place, so a Pool reference survives the
// change but iterators into it do not.
ManagerState& State() {
    static ManagerState state;
    const std::uint64_t run = engine::CurrentRunId();
    if (state.run != run) {
        state = ManagerState{};
        state.run = run;
    }
    return state;
}

float Now() {
    return engine::Engine::Current() ? static_cast<float>(engine::Time::realtimeSinceStartup()) : 0.0f;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The asset at a resources path (no extension): the kind named by the
// extension when there is one, else the first kind whose file exists.
Asset LoadFromResources(const std::string& path, std::string_view extension, const AssetKind* only) {
    // `only` takes precedence over the extension, and a kind chosen either way is final: if its
    // file is missing or fails to load, no other kind is tried. The scan below runs just when no
    // kind was settled here.
    const AssetKind* kind = only;
    if (!kind && !extension.empty()) kind = AssetKinds::ForExtension(extension);
    if (kind) {
        if (!kind->exists || !kind->exists(path)) return {};
        std::shared_ptr<void> asset = kind->load ? kind->load(path) : nullptr;
        return asset ? Asset(std::move(asset), kind->type) : Asset();
    }
    for (const AssetKind& k : AssetKinds::All()) {
        if (!k.exists || !k.exists(path)) continue;
        if (std::shared_ptr<void> asset = k.load ? k.load(path) : nullptr) return Asset(std::move(asset), k.type);
    }
    return {};
}

// The bundle step: <persistent-data>/<catalogue path, lower case, no
// extension>.tar holding a member named after the file.
Asset LoadFromBundle(const AssetInfo& info, const std::string& key, const AssetKind* only, bool isEver) {
    auto& bundles = isEver ? AssetManager::absEver() : AssetManager::abs();
    const auto relative = engine::ResourceLoader::Normalize(Lower(UtilsString::RemoveSuffix(info.Path())));
    engine::Engine* e = engine::Engine::Current();
    if (!relative || !e) {
        if (!relative && !info.Path().empty())
            engine::Log::Error("asset bundle: refused path \"" + info.Path() + "\" of asset " + key);
        // A failed attempt is recorded as a null bundle, so code walking these tables must test
        // the pointer, as Remove does.
        bundles[key] = nullptr;
        return {};
    }
    const std::filesystem::path file = e->paths().persistentData / (*relative + AssetBundle::kExtension);
    std::error_code ec;
    std::shared_ptr<AssetBundle> bundle;
    if (std::filesystem::is_regular_file(file, ec)) bundle = AssetBundle::LoadFromFile(file);
    bundles[key] = bundle;
    if (!bundle) return {};
    // The member name keeps the catalogue's case, unlike the file name: "UI/Window.prefab" opens
    // the bundle "ui/window" but asks it for "Window".
    return bundle->LoadAsset(UtilsString::GetFileNameNoSuffix(info.Path()), only);
}

}  // namespace

std::string AssetManager::IdText(std::int64_t id) {
    char buf[24];
    // The longest value, -9223372036854775808, takes 20 characters, so the buffer cannot run out
    // and ec needs no test. to_chars writes no terminator, hence the string is built up to end.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, id);
    return std::string(buf, end);
}

AssetManager::Pool& AssetManager::PoolOwner() { return State().pool; }
AssetManager::Pool& AssetManager::PoolOwnerEver() { return State().poolEver; }
AssetManager::Bundles& AssetManager::abs() { return State().abs; }
AssetManager::Bundles& AssetManager::absEver() { return State().absEver; }

Asset AssetManager::Clone(const Asset& asset) {
    const AssetKind* kind = AssetKinds::ForType(asset.type());
    if (!kind || !kind->instantiate) return asset;
    return Asset::Instance(kind->instantiate(asset.shared()));
}

Asset AssetManager::Load(std::string_view path, const AssetKind* only, bool getClone, bool isEver) {
    ManagerState& state = State();
    const AssetInfo* info = AssetInfo::GetAsset(path);
    // An id and a full path that lead to the same catalogue entry get the same key and share one
    // pooled asset.
    const std::string_view key = info ? std::string_view(info->PathAll()) : path;
    Pool& pool = isEver ? state.poolEver : state.pool;

    if (auto it = pool.find(key); it != pool.end()) {
        // Each hit renews the stamp, so it tells the last use and not the load, which
        // ClearLongestObject relies on. It comes before the kind test: a request for the wrong
        // kind also counts as a use.
        it->second.time = Now();
        const Asset& pooled = it->second.obj;
        // A pooled asset of another kind ends the request quietly, with no second load.
        if (only && pooled.type() != only->type) return {};
        return getClone ? Clone(pooled) : pooled;
    }

    std::string resourcePath;
    Asset loaded;
    if (!info) {
        resourcePath = UtilsString::RemoveSuffix(path);
        loaded = LoadFromResources(resourcePath, UtilsString::GetSuffix(path), only);
    } else if (info->IsInResources()) {
        resourcePath = UtilsString::RemoveSuffix(info->Path());
        loaded = LoadFromResources(resourcePath, UtilsString::GetSuffix(info->Path()), only);
    }
    if (info && !loaded) {
        // An empty resourcePath marks a bundle asset, so that Destroy has nothing to unload from
        // the engine's cache. Catalogued resources assets that failed to load above come through
        // here as well.
        resourcePath.clear();
        loaded = LoadFromBundle(*info, std::string(key), only, isEver);
    }
    if (!loaded) {
        engine::Log::Error("没有那种方式加载该资源，路径为：" + std::string(key));
        return {};
    }
    // The original is pooled even when a clone is returned. Failures never get this far, so the
    // next request for them searches again.
    pool.emplace(std::string(key), PoolObject{loaded, Now(), resourcePath});
    return getClone ? Clone(loaded) : loaded;
}

Asset AssetManager::LoadAsset(std::string_view path, bool getClone, bool isEver) {
    return Load(path, nullptr, getClone, isEver);
}

Asset AssetManager::LoadAsset(std::int64_t assetId, bool getClone) { return Load(IdText(assetId), nullptr, getClone, false); }

Asset AssetManager::LoadTyped(std::string_view path, std::type_index type, bool isEver) {
    const AssetKind* kind = AssetKinds::ForType(type);
    if (!kind) {
        engine::Log::Error("AssetManager: no asset kind for the requested type (asked for " + std::string(path) + ")");
        return {};
    }
    return Load(path, kind, false, isEver);
}

engine::GameObject* AssetManager::LoadGameObject(std::string_view path, bool isEver) {
    return Load(path, nullptr, true, isEver).gameObject();
}

engine::GameObject* AssetManager::LoadGameObject(std::int64_t assetId) { return LoadGameObject(IdText(assetId)); }

const AssetInfo* AssetManager::LoadAssetInfo(std::string_view path) { return AssetInfo::GetAsset(path); }

// The key is compared as given, without a catalogue lookup: an asset pooled under its full path is
// not found by its id.
bool AssetManager::ContainsKey(std::string_view key) {
    ManagerState& state = State();
    return state.pool.find(key) != state.pool.end() || state.poolEver.find(key) != state.poolEver.end();
}

Asset AssetManager::Remove(std::string_view key, bool destroy) {
    ManagerState& state = State();
    const AssetInfo* info = AssetInfo::GetAsset(key);
    // An own copy of the key, since the caller's view may point into the very entry erased below.
    const std::string poolKey(info ? std::string_view(info->PathAll()) : key);
    Asset removed;
    std::string resourcePath;
    if (auto it = state.pool.find(poolKey); it != state.pool.end()) {
        removed = std::move(it->second.obj);
        resourcePath = std::move(it->second.resourcePath);
        state.pool.erase(it);
    }
    if (destroy && removed) {
        Destroy(removed, resourcePath);
        removed = {};
    }
    // Done even when the pool held nothing, which also forgets the null record of a failed bundle
    // load.
    if (auto it = state.abs.find(poolKey); it != state.abs.end()) {
        if (it->second) it->second->Unload(true);
        state.abs.erase(it);
    }
    return removed;
}

void AssetManager::Clear(bool) {
    std::vector<std::string> keys;
    // The keys are copied first because Remove erases from the map being walked.
    for (const auto& [key, entry] : State().pool) keys.push_back(key);
    for (const std::string& key : keys) Remove(key, false);
    DisposeNoUseResource();
}

void AssetManager::DisposeNoUseResource() {
    // The engine drops its caches; assets still held elsewhere live on.
    if (engine::Engine* e = engine::Engine::Current()) e->resources().UnloadAll();
}

void AssetManager::ClearLongestObject() {
    const Pool& pool = State().pool;
    // The smallest stamp is the oldest use; among equal stamps, such as the zeros given without an
    // engine, the first one met goes.
    auto oldest = std::min_element(pool.begin(), pool.end(),
                                   [](const auto& a, const auto& b) { return a.second.time < b.second.time; });
    if (oldest == pool.end()) return;
    const std::string key = oldest->first;
    Remove(key, false);
}

void AssetManager::Destroy(engine::GameObject* obj) {
    if (!engine::IsLive(obj)) return;
    obj->SetActive(false);
    obj->world().Destroy(obj);
}

void AssetManager::Destroy(engine::Component* com) {
    if (!engine::IsLive(com)) return;
    com->gameObject().world().Destroy(com);
}

void AssetManager::Destroy(const Asset& asset, const std::string& resourcePath) {
    // An instance is a scene object of its own and can go alone. A shared asset is released by its
    // resources path; with an empty path nothing happens here, and for bundle assets Remove
    // unloads the bundle instead.
    if (asset.IsInstance()) {
        Destroy(asset.gameObject());
        return;
    }
    if (resourcePath.empty()) return;
    if (engine::Engine* e = engine::Engine::Current()) e->resources().Unload(resourcePath);
}

namespace {

// Parameters are taken by value so that they live in the coroutine's frame after LoadAssets has
// returned. A failed item makes the final result false but does not stop the list.
engine::Routine LoadList(std::vector<std::string> items, AssetManager::ProgressEvent onProgress,
                         AssetManager::EndEvent onEnd) {
    bool all = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Asset asset = AssetManager::LoadAsset(items[i], false, false);
        if (!asset) all = false;
        // Four items report 0.25, 0.5, 0.75 and 1. A failed item moves the progress on too, and
        // arrives as an empty asset.
        if (onProgress) onProgress(static_cast<float>(i + 1) / static_cast<float>(items.size()), asset);
        co_await engine::NextFrame{};
    }
    if (onEnd) onEnd(all);
}

}  // namespace

void AssetManager::LoadAssets(const std::vector<std::string>& paths, ProgressEvent onProgressEvent,
                              EndEvent onEndEvent, bool) {
    if (paths.empty()) {
        if (onEndEvent) onEndEvent(true);
        return;
    }
    if (!ThreadAsyncManager::StartCoro(LoadList(paths, std::move(onProgressEvent), std::move(onEndEvent)),
                                       "LoadAssets")) {
        engine::Log::Error("LoadAssets: no engine to load on");
    }
}

void AssetManager::LoadAssetsById(const std::vector<std::int64_t>& ids, ProgressEvent onProgressEvent,
                                  EndEvent onEndEvent, bool isEver) {
    std::vector<std::string> paths;
    paths.reserve(ids.size());
    for (std::int64_t id : ids) paths.push_back(IdText(id));
    LoadAssets(paths, std::move(onProgressEvent), std::move(onEndEvent), isEver);
}

std::shared_ptr<AsyncEvent> AssetManager::LoadAssetAsync(std::string_view path, std::function<void(std::any)> call_back,
                                                         std::any parama, bool, bool isEver) {
    auto event = std::make_shared<AsyncEvent>();
    event->CallBack = std::move(call_back);
    event->CallBackParama = std::move(parama);
    event->Path = std::string(path);
    event->IsEver = isEver;
    // The fields must be filled in first: Start picks the kind from Path and hands the event to
    // the routine that later reads the rest. The pools are not consulted, so a pooled path still
    // starts a request.
    event->Start();
    return event;
}
