/*
 * Finds assets below a root folder, decodes or parses them and keeps the results for later calls.
 * A request goes through Checked to a normalised path, through Resolve to a file, and then to the
 * decoder or the registered parser; the normalised path is also the cache key, so different
 * spellings share one entry. Plain text and bytes are read afresh on each call. Asynchronous loads
 * are closures in queued_ that run inside Poll on the calling thread, so they are postponed rather
 * than run in parallel.
 */
#include "engine/ResourceLoader.h"

#include <cctype>
#include <exception>
#include <fstream>
#include <iterator>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {
namespace {

// An empty file gives an empty string, which callers can tell from the nullopt of a file that
// cannot be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

void StripByteOrderMark(std::string& text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
}

std::string ListOf(const std::vector<std::string>& extensions) {
    std::string out;
    // The empty extension is shown as "(none)", since it would be invisible in the log line.
    for (const auto& e : extensions) out += (out.empty() ? "" : " ") + (e.empty() ? std::string("(none)") : e);
    return out;
}

}  // namespace

ResourceLoader::ResourceLoader(std::filesystem::path root) : root_(std::move(root)) {
    std::error_code ec;
    // A missing folder is logged but not fatal: the object stays usable and its loads find
    // nothing. The error_code overload keeps the check from throwing.
    if (!std::filesystem::is_directory(root_, ec)) {
        Log::Error("resources: no resources folder at " + root_.string());
    }
}

// Works on the text alone and does not look at the disk, so a result says nothing about whether
// the file exists.
std::optional<std::string> ResourceLoader::Normalize(std::string_view path) {
    std::string p(path);
    for (char& c : p) {
        // Done before the checks, so that "\a" and "..\a" are caught as "/a" and "../a".
        if (c == '\\') c = '/';
    }
    if (p.empty() || p.front() == '/' || p.find('\0') != std::string::npos) return std::nullopt;
    // Refuses drive forms such as "C:/a" and "C:a". Joining root_ with an absolute path would
    // discard the root.
    if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) return std::nullopt;

    std::string out;
    size_t start = 0;
    // For "a//./b" the parts are "a", "", "." and "b"; the middle two are skipped, which leaves
    // "a/b".
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        std::string_view part(p.data() + start, end - start);
        // Refused even where the result would stay inside the root: "a/../b" gives nothing.
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        start = end + 1;
    }
    // Input such as "." or "./" has no real part left and would name the root itself.
    if (out.empty()) return std::nullopt;
    return out;
}

const std::vector<std::string>& ResourceLoader::Extensions(Kind kind) {
    // Order decides which file wins. The final empty extension lets a caller give the full file
    // name: "a.txt" is first tried as "a.txt.txt" and the other forms, then as it stands.
    static const std::vector<std::string> text = {".txt", ".json", ".bytes", ".csv", ".xml", ".atlas", ".tpl", ""};
    static const std::vector<std::string> texture = {".png", ".jpg", ".jpeg", ".svg", ".bmp"};
    static const std::vector<std::string> audio = {".flac", ".ogg", ".wav", ".mp3"};
    switch (kind) {
        case Kind::Texture: return texture;
        case Kind::Audio: return audio;
        case Kind::Text: break;
    }
    return text;
}

void ResourceLoader::ReportOnce(const std::string& key, const std::string& message) const {
    // insert reports true only for a new key. The keys outlive Unload and UnloadAll, so a path
    // reported once stays quiet for the life of the loader.
    if (reported_.insert(key).second) Log::Warning(message);
}

std::optional<std::string> ResourceLoader::Checked(std::string_view path) const {
    auto normal = Normalize(path);
    if (!normal) {
        // Keyed by the path as given, because a refused path has no normalised form.
        ReportOnce("refused:" + std::string(path),
                   "resources: refused path \"" + std::string(path) + "\" (not a path inside the resources folder)");
    }
    return normal;
}

std::optional<std::filesystem::path> ResourceLoader::Resolve(std::string_view path, Kind kind) const {
    return Resolve(path, Extensions(kind));
}

std::optional<std::filesystem::path> ResourceLoader::Resolve(std::string_view path,
                                                             const std::vector<std::string>& extensions) const {
    const auto normal = Checked(path);
    if (!normal) return std::nullopt;
    std::error_code ec;
    for (const std::string& extension : extensions) {
        // The extension is appended, not substituted, so "ui/icon.v2" becomes "ui/icon.v2.png" and
        // keeps its ".v2".
        std::filesystem::path candidate = root_ / (*normal + extension);
        // A folder of the same name is passed over, which matters most for the empty extension.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> ResourceLoader::LoadText(std::string_view path) const {
    const auto file = Resolve(path, Kind::Text);
    std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
    if (!text) {
        // Calls Normalize rather than Checked: Resolve has already reported a refused path, so
        // only missing or unreadable files are reported here.
        if (auto normal = Normalize(path)) {
            ReportOnce("text:" + *normal,
                       "resources: no text at \"" + *normal + "\" (tried " + ListOf(Extensions(Kind::Text)) + ")");
        }
        return std::nullopt;
    }
    StripByteOrderMark(*text);
    return text;
}

std::optional<std::vector<uint8_t>> ResourceLoader::LoadBytes(std::string_view path) const {
    // Uses the text extensions in their order, so with both "a.txt" and "a.bytes" present, "a"
    // gives the bytes of "a.txt".
    const auto file = Resolve(path, Kind::Text);
    std::optional<std::string> data = file ? ReadFile(*file) : std::nullopt;
    if (!data) {
        if (auto normal = Normalize(path)) {
            ReportOnce("bytes:" + *normal, "resources: no file at \"" + *normal + "\"");
        }
        return std::nullopt;
    }
    return std::vector<uint8_t>(data->begin(), data->end());
}

std::shared_ptr<Texture> ResourceLoader::LoadTexture(std::string_view path) {
    const auto normal = Checked(path);
    if (!normal) return nullptr;
    // Callers asking for the same path share one Texture, so a change made through one pointer is
    // seen by all.
    if (auto it = textures_.find(*normal); it != textures_.end()) return it->second;
    const auto file = Resolve(*normal, Kind::Texture);
    if (!file) {
        ReportOnce("texture:" + *normal, "resources: no texture at \"" + *normal + "\" (tried " +
                                             ListOf(Extensions(Kind::Texture)) + ")");
        return nullptr;
    }
    std::error_code ec;
    // Taken before decoding: if the file is rewritten meanwhile, the stored stamp no longer
    // matches and the next call tries again. With the error_code overloads a failed query gives a
    // fixed error value instead of throwing.
    const FileStamp stamp{std::filesystem::last_write_time(*file, ec), std::filesystem::file_size(*file, ec)};
    if (auto it = undecodable_.find(*normal); it != undecodable_.end() && it->second == stamp) return nullptr;
    auto texture = Texture::FromFile(*file);  // logs when it cannot decode
    if (!texture) {
        undecodable_.insert_or_assign(*normal, stamp);
        return nullptr;
    }
    undecodable_.erase(*normal);
    texture->name = *normal;
    textures_.emplace(*normal, texture);
    return texture;
}

std::shared_ptr<AudioClip> ResourceLoader::LoadAudio(std::string_view path, AudioDevice& device) {
    const auto normal = Checked(path);
    if (!normal) return nullptr;
    // The key is the path alone, so a cached clip is returned whichever device is passed.
    if (auto it = clips_.find(*normal); it != clips_.end()) return it->second;
    const auto file = Resolve(*normal, Kind::Audio);
    if (!file) {
        ReportOnce("audio:" + *normal, "resources: no audio clip at \"" + *normal + "\" (tried " +
                                           ListOf(Extensions(Kind::Audio)) + ")");
        return nullptr;
    }
    auto clip = AudioClip::Load(device, *file);  // logs when it cannot decode
    // Unlike a texture, a clip that fails is not remembered, so the next call decodes it again.
    if (!clip) return nullptr;
    clip->path = *normal;
    clips_.emplace(*normal, clip);
    return clip;
}

void ResourceLoader::RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedParser parse) {
    types_[type] = TypeEntry{std::move(extensions), std::move(parse)};
    // Assets made by the previous parser would otherwise still be served. Pointers already handed
    // out stay valid, since their holders share ownership.
    std::erase_if(assets_, [type](const auto& entry) { return entry.first.first == type; });
}

// The asset travels as shared_ptr<void>. Load<T> may cast it back because RegisterType<T> stored
// the parser under the same typeid(T).
std::shared_ptr<void> ResourceLoader::LoadErased(std::type_index type, std::string_view path) {
    const auto entry = types_.find(type);
    if (entry == types_.end()) {
        ReportOnce(std::string("type:") + type.name(), std::string("resources: no loader registered for type ") +
                                                           type.name() + " (asked for \"" + std::string(path) + "\")");
        return nullptr;
    }
    const auto normal = Checked(path);
    if (!normal) return nullptr;
    // Type and path together form the key, so one file can be cached as several types.
    const auto key = std::make_pair(type, *normal);
    if (auto it = assets_.find(key); it != assets_.end()) return it->second;

    const auto file = Resolve(*normal, entry->second.extensions);
    std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
    if (!text) {
        ReportOnce(std::string("asset:") + type.name() + ":" + *normal,
                   "resources: no asset at \"" + *normal + "\" (tried " + ListOf(entry->second.extensions) + ")");
        return nullptr;
    }
    StripByteOrderMark(*text);
    std::shared_ptr<void> asset;
    // A throwing parser is treated like one that returns nullptr: the failure is logged and the
    // caller gets null.
    try {
        asset = entry->second.parse(*text, *normal);
    } catch (const std::exception& ex) {
        Log::Exception("resources: cannot read \"" + *normal + "\": " + ex.what());
    } catch (...) {
        Log::Exception("resources: cannot read \"" + *normal + "\"");
    }
    // Failures are not cached, so a corrected file is picked up by the next call.
    if (asset) assets_.emplace(key, asset);
    return asset;
}

std::shared_ptr<ResourceRequest<AudioClip>> ResourceLoader::AsyncLoadAudio(std::string_view path,
                                                                           AudioDevice& device,
                                                                           Completion<AudioClip> done) {
    auto request = std::make_shared<ResourceRequest<AudioClip>>();
    // The path is copied because the caller's view may be gone by the time Poll runs. The loader
    // and `device` are held by address and have to live until then; the request is shared, so the
    // caller may drop its pointer.
    queued_.push_back([this, request, &device, p = std::string(path), done = std::move(done)] {
        request->result = LoadAudio(p, device);
        request->progress = 1.0f;
        // Set before the completion runs, so it sees a finished request, and the request stays
        // finished if the completion throws.
        request->isDone = true;
        if (done) done(*request);
    });
    return request;
}

void ResourceLoader::Poll() {
    // Walks a snapshot: loads asked for by a completion wait for the next Poll.
    std::vector<std::function<void()>> batch;
    // Jobs may append to queued_ while they run, which could invalidate iterators if the loop
    // walked that vector directly.
    batch.swap(queued_);
    for (auto& job : batch) {
        // Caught per job, so one throwing completion does not lose the rest of the batch.
        try {
            job();
        } catch (const std::exception& ex) {
            Log::Exception(std::string("resources: load completion failed: ") + ex.what());
        } catch (...) {
            Log::Exception("resources: load completion failed");
        }
    }
}

// Only the cache lets go: an object still held elsewhere lives on, and the next load creates a
// separate one. A refused path is ignored without a log line.
void ResourceLoader::Unload(std::string_view path) {
    const auto normal = Normalize(path);
    if (!normal) return;
    textures_.erase(*normal);
    clips_.erase(*normal);
    std::erase_if(assets_, [&](const auto& entry) { return entry.first.second == *normal; });
}

// Registered types, remembered decoding failures and queued loads are kept, so loading can
// continue at once.
void ResourceLoader::UnloadAll() {
    textures_.clear();
    clips_.clear();
    assets_.clear();
}

}  // namespace engine
