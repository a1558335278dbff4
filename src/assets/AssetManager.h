#pragma once
// The one way to obtain pictures, sounds, texts, atlases and object
// templates. An asset is named by catalogue id ("40100111", "ShuCandyWindow")
// or by resources-folder path ("UI/MoudleUI/endwindow"); the catalogue id
// wins. Each asset is read once and pooled by its full path: the ordinary
// pool is cleared at every scene-state change, the lasting pool (isEver)
// never. A template asked for with getClone yields a new scene object each
// time. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Asset.h"
#include "assets/AssetKind.h"
#include "assets/PoolObject.h"
#include "assets/StringHash.h"

class AssetBundle;
class AssetInfo;
class AsyncEvent;

namespace engine {
class Component;
}

class AssetManager {
public:
    using Pool = StringMap<PoolObject>;
    using Bundles = StringMap<std::shared_ptr<AssetBundle>>;
    using ProgressEvent = std::function<void(float progress, const Asset& asset)>;
    using EndEvent = std::function<void(bool allLoaded)>;

    // The pooled asset, or a clone when `getClone` (a new scene object for a
    // template; the shared asset itself for other kinds). Empty, with the
    // error "没有那种方式加载该资源，路径为：" and the key, when found nowhere.
    static Asset LoadAsset(std::string_view path, bool getClone = false, bool isEver = false);
    static Asset LoadAsset(std::int64_t assetId, bool getClone = false);

    // Typed loads: null when the asset is missing or of another kind.
    template <class T>
    static std::shared_ptr<T> LoadAsset(std::string_view path, bool isEver = false) {
        return LoadTyped(path, typeid(T), isEver).template As<T>();
    }
    template <class T>
    static std::shared_ptr<T> LoadAsset(std::int64_t assetId) {
        return LoadTyped(IdText(assetId), typeid(T), false).template As<T>();
    }
    // A new scene object cloned from the template at `path` (or id); null
    // when it is missing or not a template. The caller owns it.
    static engine::GameObject* LoadGameObject(std::string_view path, bool isEver = false);
    static engine::GameObject* LoadGameObject(std::int64_t assetId);

    static const AssetInfo* LoadAssetInfo(std::string_view path);
    static bool ContainsKey(std::string_view key);
    // Takes the entry out of the ordinary pool (destroying the asset when
    // asked) and unloads the bundle it came from. The lasting pool is kept.
    static Asset Remove(std::string_view key, bool destroy);
    // Removes every ordinary entry without destroying, then lets the engine
    // drop what nobody references. The lasting pool is kept.
    static void Clear(bool isDestroy = false);
    static void DisposeNoUseResource();
    // Removes the ordinary entry used longest ago.
    static void ClearLongestObject();

    // Deactivates, then destroys a scene object; nothing for null.
    static void Destroy(engine::GameObject* obj);
    static void Destroy(engine::Component* com);
    // A clone is destroyed; a shared asset is released from the engine's cache.
    static void Destroy(const Asset& asset, const std::string& resourcePath = {});

    // Loads the items one per frame into the ordinary pool, reporting
    // (done / count, asset) after each, then onEndEvent(all loaded) on the
    // frame after the last. An empty list ends at once with true.
    static void LoadAssets(const std::vector<std::string>& paths, ProgressEvent onProgressEvent, EndEvent onEndEvent,
                           bool isEver = false);
    static void LoadAssetsById(const std::vector<std::int64_t>& ids, ProgressEvent onProgressEvent,
                               EndEvent onEndEvent, bool isEver = false);
    // Starts an asynchronous load from the resources folder (no catalogue,
    // no clone) and returns its event.
    static std::shared_ptr<AsyncEvent> LoadAssetAsync(std::string_view path, std::function<void(std::any)> call_back,
                                                      std::any parama = {}, bool getClone = false,
                                                      bool isEver = false);

    static Pool& PoolOwner();
    static Pool& PoolOwnerEver();
    static Bundles& abs();
    static Bundles& absEver();

    static std::string IdText(std::int64_t id);

private:
    static Asset LoadTyped(std::string_view path, std::type_index type, bool isEver);
    static Asset Load(std::string_view path, const AssetKind* only, bool getClone, bool isEver);
    static Asset Clone(const Asset& asset);
};
