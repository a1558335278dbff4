/*
 * Keeps the registry of asset kinds and supplies the built-in ones for textures, audio and text. A
 * kind is a set of callbacks that hide the asset's real type behind shared_ptr<void>. Lookups go
 * through All, which registers the built-ins on first use, and the list stays sorted by order. The
 * registry is static while engines come and go, so callbacks that need the engine ask for the
 * current one when called and give an empty result if there is none.
 */
#include "assets/AssetKind.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceLoader.h"
#include "engine/Texture.h"

namespace {

engine::ResourceLoader* Loader() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->resources() : nullptr;
}

template <class T>
AsyncLoadState Wrap(std::shared_ptr<engine::ResourceRequest<T>> request) {
    // The lambdas hold the request by value, so it lives as long as the state does, even if the
    // loader lets go of it.
    return AsyncLoadState{
        [request] { return request->isDone; },
        [request] { return request->progress; },
        [request] { return std::static_pointer_cast<void>(request->result); },
    };
}

// Done from the start with a null result, so a caller that waits for isDone finishes instead of
// polling forever.
AsyncLoadState Failed() {
    return AsyncLoadState{[] { return true; }, [] { return 1.0f; }, [] { return std::shared_ptr<void>(); }};
}

// SDL_mixer decodes from a file; a bundle member is written to a temporary
// file of the persistent-data folder for the moment of decoding.
std::shared_ptr<void> AudioFromBytes(const std::string& bytes, const std::string& name) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    std::error_code ec;
    const auto folder = e->paths().persistentData / "bundle-tmp";
    std::filesystem::create_directories(folder, ec);
    // Only the leaf is kept, extension included: "sfx/hit.ogg" unpacks to "hit.ogg" directly in
    // the temporary folder, whose subfolders are not created.
    std::string leaf = std::filesystem::path(name).filename().string();
    const auto file = folder / leaf;
    {
        // The inner scope closes the stream, and so writes out its buffer, before the clip is
        // loaded from the same path.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            engine::Log::Error("bundle: cannot unpack audio " + name);
            return nullptr;
        }
    }
    auto clip = engine::AudioClip::Load(e->audio(), file);
    // Removed as soon as Load returns, so the clip must not need the file afterwards. A failed
    // removal is ignored; a later member with the same leaf overwrites it.
    std::filesystem::remove(file, ec);
    return clip;
}

std::vector<AssetKind> BuiltIns() {
    std::vector<AssetKind> kinds;

    AssetKind texture;
    texture.name = "texture";
    texture.order = 2;
    // Must name the exact type the callbacks return: Asset::As compares this tag and then casts
    // the void pointer without a further check.
    texture.type = typeid(engine::Texture);
    texture.extensions = engine::ResourceLoader::Extensions(engine::ResourceLoader::Kind::Texture);
    texture.exists = [](std::string_view path) {
        auto* l = Loader();
        return l && l->Resolve(path, engine::ResourceLoader::Kind::Texture).has_value();
    };
    texture.load = [](std::string_view path) -> std::shared_ptr<void> {
        auto* l = Loader();
        return l ? l->LoadTexture(path) : nullptr;
    };
    texture.fromBytes = [](const std::string& bytes, const std::string& name) -> std::shared_ptr<void> {
        auto t = engine::Texture::FromBytes(bytes.data(), bytes.size());
        // The member name is set here because FromBytes is given only the bytes.
        if (t) t->name = name;
        return t;
    };
    texture.loadAsync = [](std::string_view path) {
        auto* l = Loader();
        return l ? Wrap(l->AsyncLoad<engine::Texture>(path)) : Failed();
    };
    kinds.push_back(std::move(texture));

    AssetKind audio;
    audio.name = "audio";
    audio.order = 3;
    audio.type = typeid(engine::AudioClip);
    audio.extensions = engine::ResourceLoader::Extensions(engine::ResourceLoader::Kind::Audio);
    audio.exists = [](std::string_view path) {
        auto* l = Loader();
        return l && l->Resolve(path, engine::ResourceLoader::Kind::Audio).has_value();
    };
    audio.load = [](std::string_view path) -> std::shared_ptr<void> {
        // Audio needs the engine's audio object besides its resources, so this asks for the engine
        // rather than Loader().
        engine::Engine* e = engine::Engine::Current();
        return e ? e->resources().LoadAudio(path, e->audio()) : nullptr;
    };
    audio.fromBytes = AudioFromBytes;
    audio.loadAsync = [](std::string_view path) {
        engine::Engine* e = engine::Engine::Current();
        return e ? Wrap(e->resources().AsyncLoadAudio(path, e->audio())) : Failed();
    };
    kinds.push_back(std::move(audio));

    AssetKind text;
    text.name = "text";
    text.order = 4;
    text.type = typeid(std::string);
    // Listed here by hand, while textures and audio take their extensions from ResourceLoader.
    text.extensions = {".txt", ".json", ".bytes", ".csv", ".xml"};
    text.exists = [](std::string_view path) {
        auto* l = Loader();
        return l && l->Resolve(path, engine::ResourceLoader::Kind::Text).has_value();
    };
    text.load = [](std::string_view path) -> std::shared_ptr<void> {
        auto* l = Loader();
        if (!l) return nullptr;
        auto t = l->LoadText(path);
        return t ? std::make_shared<std::string>(std::move(*t)) : nullptr;
    };
    text.fromBytes = [](const std::string& bytes, const std::string&) -> std::shared_ptr<void> {
        // The bytes become the string unchanged, with no conversion of encoding or line ends.
        return std::make_shared<std::string>(bytes);
    };
    text.loadAsync = [](std::string_view path) {
        auto* l = Loader();
        return l ? Wrap(l->AsyncLoad<std::string>(path)) : Failed();
    };
    kinds.push_back(std::move(text));
    return kinds;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

// The bare list, without registering the built-ins. Code that reads it should go through All.
std::vector<AssetKind>& AssetKinds::Kinds() {
    static std::vector<AssetKind> kinds;
    return kinds;
}

void AssetKinds::EnsureBuiltIns() {
    static bool done = false;
    if (done) return;
    // Set before the loop because Register calls back into this function; setting it afterwards
    // would recurse without end.
    done = true;
    for (AssetKind& kind : BuiltIns()) Register(std::move(kind));
    RegisterToolkitKinds();
}

void AssetKinds::Register(AssetKind kind) {
    // The built-ins go in first, so a caller's replacement for one of them is not itself replaced
    // by a later built-in registration.
    EnsureBuiltIns();
    auto& kinds = Kinds();
    // This and the sort move elements, so pointers from ForType or ForExtension must not be kept
    // across a Register call.
    std::erase_if(kinds, [&](const AssetKind& k) { return k.type == kind.type; });
    kinds.push_back(std::move(kind));
    // Stable, so kinds of equal order stay in registration order, which decides who wins a shared
    // extension.
    std::stable_sort(kinds.begin(), kinds.end(), [](const AssetKind& a, const AssetKind& b) { return a.order < b.order; });
}

const std::vector<AssetKind>& AssetKinds::All() {
    EnsureBuiltIns();
    return Kinds();
}

const AssetKind* AssetKinds::ForType(std::type_index type) {
    for (const AssetKind& kind : All())
        if (kind.type == type) return &kind;
    return nullptr;
}

const AssetKind* AssetKinds::ForExtension(std::string_view extension) {
    // Only the query is lowered: ".TXT" matches ".txt", but a kind that lists an upper-case
    // extension would not be found.
    const std::string ext = Lower(extension);
    // A name without a dot arrives as "" and has no kind.
    if (ext.empty()) return nullptr;
    for (const AssetKind& kind : All())
        for (const std::string& e : kind.extensions)
            if (e == ext) return &kind;
    return nullptr;
}
