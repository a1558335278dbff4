#pragma once
// The kinds of asset the manager loads and how: from the resources folder,
// from the bytes of an asset-bundle member, asynchronously, and (for object
// templates) cloned into the world. Textures, audio clips and texts are
// built in; the toolkit's atlases and templates join when it is linked.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "assets/Asset.h"

// The state of one asynchronous load, seen through the engine's request.
struct AsyncLoadState {
    std::function<bool()> isDone;
    std::function<float()> progress;
    std::function<std::shared_ptr<void>()> result;
};

struct AssetKind {
    std::string name;
    // Untyped loads try kinds by ascending order: templates 0, atlases 1,
    // textures 2, audio 3, text 4.
    int order = 0;
    std::type_index type = typeid(void);
    // File extensions (with the dot) that mark this kind in a catalogue path
    // or a bundle member; the first kind claiming an extension wins.
    std::vector<std::string> extensions;
    // Whether the resources folder has this kind at `path` (no extension).
    std::function<bool(std::string_view path)> exists;
    // Null when it cannot be loaded (the loader logs why).
    std::function<std::shared_ptr<void>(std::string_view path)> load;
    std::function<std::shared_ptr<void>(const std::string& bytes, const std::string& name)> fromBytes;
    std::function<AsyncLoadState(std::string_view path)> loadAsync;
    // For templates: a new scene object built from the asset. Empty for
    // kinds whose clone is the shared asset itself.
    std::function<engine::GameObject*(const std::shared_ptr<void>& asset)> instantiate;
};

class AssetKinds {
public:
    // Registering a kind again (same type) replaces it.
    static void Register(AssetKind kind);
    static const AssetKind* ForType(std::type_index type);
    static const AssetKind* ForExtension(std::string_view extension);
    // By ascending order.
    static const std::vector<AssetKind>& All();

    template <class T>
    static const AssetKind* For() {
        return ForType(typeid(T));
    }

private:
    static std::vector<AssetKind>& Kinds();
    static void EnsureBuiltIns();
    // The toolkit's atlases and object templates (ToolkitKinds.cpp).
    static void RegisterToolkitKinds();
};
