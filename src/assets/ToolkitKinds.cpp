// The toolkit's asset kinds: object templates (cloned into the world when
// asked) and atlases.
#include "assets/AssetKind.h"
#include "assets/TemplateOrigin.h"
#include "engine/Engine.h"
#include "engine/ResourceLoader.h"
#include "toolkit/AssetTypes.h"
#include "toolkit/Atlas.h"
#include "toolkit/Template.h"

namespace {

// Looks the engine up on each call, so the stored lambdas follow the current engine and not the
// one running at registration. The asset types are ensured before a loader is handed out.
engine::ResourceLoader* Loader() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    toolkit::EnsureAssetTypes(e->resources());
    return &e->resources();
}

template <class T>
AssetKind ToolkitKind(std::string name, int order, std::vector<std::string> extensions) {
    AssetKind kind;
    kind.name = std::move(name);
    kind.order = order;
    kind.type = typeid(T);
    kind.extensions = extensions;
    // Captures its own copy of the extensions, because the lambda outlives this call.
    kind.exists = [extensions](std::string_view path) {
        auto* l = Loader();
        return l && l->Resolve(path, extensions).has_value();
    };
    kind.load = [](std::string_view path) -> std::shared_ptr<void> {
        auto* l = Loader();
        return l ? l->Load<T>(path) : nullptr;
    };
    kind.loadAsync = [](std::string_view path) {
        auto* l = Loader();
        // Without an engine the state is already finished, with full progress and a null asset, so
        // a caller polling it ends at once instead of waiting.
        if (!l) return AsyncLoadState{[] { return true; }, [] { return 1.0f; }, [] { return std::shared_ptr<void>(); }};
        auto request = l->AsyncLoad<T>(path);
        // The three lambdas share one request, so state, progress and result describe the same
        // load.
        return AsyncLoadState{[request] { return request->isDone; }, [request] { return request->progress; },
                              [request] { return std::static_pointer_cast<void>(request->result); }};
    };
    return kind;
}

}  // namespace

// Each kind gets the common load functions from ToolkitKind and then its own way to read bytes.
// Only templates get an instantiate step here, since only they are turned into scene objects.
void AssetKinds::RegisterToolkitKinds() {
    AssetKind templates = ToolkitKind<toolkit::Template>("template", 0, {".tpl"});
    templates.fromBytes = [](const std::string& bytes, const std::string& name) -> std::shared_ptr<void> {
        return toolkit::Template::Parse(bytes, name);
    };
    templates.instantiate = [](const std::shared_ptr<void>& asset) -> engine::GameObject* {
        engine::Engine* e = engine::Engine::Current();
        // The pointer arrives untyped, so this cast is valid only for assets loaded by this kind.
        auto tpl = std::static_pointer_cast<toolkit::Template>(asset);
        engine::GameObject* go = e && tpl ? tpl->Instantiate(e->world()) : nullptr;
        // Records the template on the new root; ObjectCloner looks for this component to copy the
        // tree with its components.
        if (go) go->AddComponent<TemplateOrigin>()->source = tpl;
        return go;
    };
    Register(std::move(templates));

    AssetKind atlases = ToolkitKind<toolkit::Atlas>("atlas", 1, {".atlas"});
    atlases.fromBytes = [](const std::string& bytes, const std::string& name) -> std::shared_ptr<void> {
        // Parsing an atlas takes the loader, so unlike a template it gives null when no engine
        // runs.
        auto* l = Loader();
        return l ? toolkit::Atlas::Parse(bytes, name, *l) : nullptr;
    };
    Register(std::move(atlases));
}
