#pragma once
// The read-only resources folder. Assets are named by a '/'-separated path
// relative to the root, without extension; each kind of asset tries its own
// extensions in order. Loaded textures, clips and typed assets are cached by
// path until unloaded. A path that would leave the root is refused. Each
// missing or refused path is logged once, not on every call. Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Texture;
class AudioClip;
class AudioDevice;

// The state of an asynchronous load. It is done after the first
// ResourceLoader::Poll that follows the request; `result` is null when the
// asset could not be loaded.
template <class T>
struct ResourceRequest {
    bool isDone = false;
    float progress = 0.0f;
    std::shared_ptr<T> result;
};

class ResourceLoader {
public:
    enum class Kind { Text, Texture, Audio };

    template <class T>
    using Parser = std::function<std::shared_ptr<T>(const std::string& text, const std::string& path)>;
    template <class T>
    using Completion = std::function<void(const ResourceRequest<T>&)>;

    explicit ResourceLoader(std::filesystem::path root);
    ResourceLoader(const ResourceLoader&) = delete;
    ResourceLoader& operator=(const ResourceLoader&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    // "a/./b", "a\\b" and "a//b" become "a/b"; absolute paths and ".."
    // give nothing.
    static std::optional<std::string> Normalize(std::string_view path);
    static const std::vector<std::string>& Extensions(Kind kind);

    // The first existing file for the path with one of the extensions.
    std::optional<std::filesystem::path> Resolve(std::string_view path, Kind kind) const;
    std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                 const std::vector<std::string>& extensions) const;

    // Text strips a leading UTF-8 byte order mark; bytes are as stored.
    std::optional<std::string> LoadText(std::string_view path) const;
    std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path) const;
    std::shared_ptr<Texture> LoadTexture(std::string_view path);
    // Clips decoded while the device was silent stay silent: UnloadAll after
    // the device changes.
    std::shared_ptr<AudioClip> LoadAudio(std::string_view path, AudioDevice& device);

    // Formats of higher layers (atlases, object templates): text files with
    // these extensions, made into a T by `parse` (nullptr: not loadable; it
    // logs its own reason). Registering a type again replaces its parser and
    // drops its cached assets.
    template <class T>
    void RegisterType(std::vector<std::string> extensions, Parser<T> parse);
    template <class T>
    std::shared_ptr<T> Load(std::string_view path);

    // T is Texture, std::string (text) or a registered type.
    template <class T>
    std::shared_ptr<ResourceRequest<T>> AsyncLoad(std::string_view path, Completion<T> done = {});
    std::shared_ptr<ResourceRequest<AudioClip>> AsyncLoadAudio(std::string_view path, AudioDevice& device,
                                                               Completion<AudioClip> done = {});
    // Once per frame: finishes the loads asked for before this call and runs
    // their completions. Loads asked for from a completion finish next time.
    void Poll();
    size_t PendingLoads() const { return queued_.size(); }

    void Unload(std::string_view path);
    void UnloadAll();

private:
    using ErasedParser = std::function<std::shared_ptr<void>(const std::string&, const std::string&)>;
    struct TypeEntry {
        std::vector<std::string> extensions;
        ErasedParser parse;
    };

    void RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedParser parse);
    std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    // Normalize, with a log line (once) when the path is refused.
    std::optional<std::string> Checked(std::string_view path) const;
    void ReportOnce(const std::string& key, const std::string& message) const;

    std::filesystem::path root_;
    std::map<std::type_index, TypeEntry> types_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    // Images that could not be decoded (or are past the pixel budget), by
    // path, with the file's stamp: asked again, they fail at once and
    // quietly until the file changes.
    struct FileStamp {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool operator==(const FileStamp&) const = default;
    };
    std::map<std::string, FileStamp> undecodable_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets_;
    std::vector<std::function<void()>> queued_;
    mutable std::set<std::string> reported_;
};

template <class T>
void ResourceLoader::RegisterType(std::vector<std::string> extensions, Parser<T> parse) {
    RegisterErased(typeid(T), std::move(extensions),
                   [parse = std::move(parse)](const std::string& text, const std::string& path) -> std::shared_ptr<void> {
                       return parse ? parse(text, path) : nullptr;
                   });
}

template <class T>
std::shared_ptr<T> ResourceLoader::Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
}

template <class T>
std::shared_ptr<ResourceRequest<T>> ResourceLoader::AsyncLoad(std::string_view path, Completion<T> done) {
    auto request = std::make_shared<ResourceRequest<T>>();
    queued_.push_back([this, request, p = std::string(path), done = std::move(done)] {
        if constexpr (std::is_same_v<T, Texture>) {
            request->result = LoadTexture(p);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (auto text = LoadText(p)) request->result = std::make_shared<std::string>(std::move(*text));
        } else {
            request->result = Load<T>(p);
        }
        request->progress = 1.0f;
        request->isDone = true;
        if (done) done(*request);
    });
    return request;
}

}  // namespace engine
