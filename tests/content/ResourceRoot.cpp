/*
 * Loads the asset catalogue once per process and turns ids or extensionless paths into files on
 * disk, then offers checks that really decode those files. Get builds the shared root on first
 * use, and its constructor starts SDL and reads both catalogue files into one map. Resolve asks
 * that map first and searches the folder only for names the map does not hold. The picture and
 * audio helpers start SDL themselves too, so they also work before Get has been called. Problems
 * with an asset come back as values, while unreadable or malformed JSON throws.
 */
#include "ResourceRoot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <regex>
#include <stdexcept>

namespace content {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// Binary mode keeps the bytes as stored. An empty file gives an empty string; only a file that
// cannot be opened throws.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Safe to call repeatedly. If a step throws, the flag stays unset and the next call tries again.
void InitSdlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The dummy driver lets the tests run without a sound card. The final 0 keeps a driver already
    // set in the environment.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC);
    // Float samples keep the decoded clips exact enough to measure seams.
    if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) throw std::runtime_error(Mix_GetError());
  });
}

}  // namespace

// Runs over the samples of all channels together. The early return avoids dividing by zero;
// samples 0.5 and -0.5 give 0.5.
double Clip::Rms() const {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / samples.size());
}

// The environment is read on the first call only, so a later change has no effect. An unset or
// empty variable falls back to the compiled-in ACORN_CONTENT_ROOT.
const ResourceRoot& ResourceRoot::Get() {
  static const ResourceRoot root([] {
    const char* dir = std::getenv("ACORN_RESOURCES_DIR");
    return fs::path(dir && *dir ? dir : ACORN_CONTENT_ROOT);
  }());
  return root;
}

ResourceRoot::ResourceRoot(fs::path dir) : dir_(std::move(dir)) {
  InitSdlOnce();
  // The order matters: the main file comes second so that its entries replace those of the extends
  // file.
  for (const char* file : {"table/EditorProduce/model_setup_extends.txt", "table/EditorProduce/model_setup.txt"}) {
    if (!fs::exists(dir_ / file)) continue;
    ordered_json doc = ordered_json::parse(ReadFile(dir_ / file));
    for (const auto& [category, assets] : doc.items())
      for (const auto& [id, a] : assets.items()) {
        // A category's "name" key is not an asset and sits among the ids.
        if (id == "name") continue;
        Entry e;
        e.id = id;
        e.category = category;
        e.hasAllMembers = a.is_object() && a.contains("modelId") && a.contains("decri") && a.contains("path");
        if (a.is_object()) {
          e.desc = a.value("decri", "");
          e.setPath = a.value("path", "");
        }
        auto at = e.setPath.find("Resources");
        // Skips the nine letters and the slash: in "Assets/Resources/number/1.png" the word is at
        // 7, so the path starts at 17, "number/1.png". Without "Resources" the path stays empty,
        // and Resolve then finds no file.
        if (at != std::string::npos && at + 10 <= e.setPath.size()) e.path = e.setPath.substr(at + 10);
        entries_[id] = e;
      }
  }
}

// The pointer leads into the map, which does not change after construction, so it stays valid as
// long as the root.
const Entry* ResourceRoot::Find(const std::string& id) const {
  auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : &it->second;
}

std::optional<fs::path> ResourceRoot::Resolve(const std::string& idOrPath) const {
  // A catalogue hit is final: if its file is absent, the name is not tried as a path.
  if (const Entry* e = Find(idOrPath)) {
    fs::path p = dir_ / e->path;
    if (fs::is_regular_file(p)) return p;
    return std::nullopt;
  }
  fs::path base = dir_ / idOrPath;
  std::error_code ec;
  if (!fs::is_directory(base.parent_path(), ec)) return std::nullopt;
  std::string stem = base.filename().string();
  // Compares the whole stem, so "30" does not match "30+.ogg". The first match in the directory's
  // own order is returned.
  for (const auto& f : fs::directory_iterator(base.parent_path(), ec))
    if (f.is_regular_file() && f.path().stem().string() == stem && f.path().has_extension()) return f.path();
  return std::nullopt;
}

ordered_json ResourceRoot::Json(const std::string& rel) const { return ordered_json::parse(ReadFile(dir_ / rel)); }

std::optional<std::string> PictureProblem(const fs::path& file) {
  InitSdlOnce();
  SDL_Surface* s = IMG_Load(file.string().c_str());
  if (!s) return std::string("does not decode: ") + IMG_GetError();
  bool empty = s->w <= 0 || s->h <= 0;
  SDL_FreeSurface(s);
  if (empty) return std::string("has no pixels");
  return std::nullopt;
}

std::optional<std::pair<int, int>> PictureSize(const fs::path& file) {
  InitSdlOnce();
  SDL_Surface* s = IMG_Load(file.string().c_str());
  if (!s) return std::nullopt;
  std::pair<int, int> size{s->w, s->h};
  SDL_FreeSurface(s);
  return size;
}

std::optional<std::string> TextProblem(const fs::path& file) {
  std::string text;
  try {
    text = ReadFile(file);
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
  if (file.stem() == "absSetting") {
    // "1|-2|30|" passes; "1|2" fails because the last number lacks its bar, and an empty file
    // fails too.
    static const std::regex list(R"(\s*(-?[0-9]+\|)+\s*)");
    if (!std::regex_match(text, list)) return std::string("is not a list of integers each followed by |");
    return std::nullopt;
  }
  if (!ordered_json::accept(text)) return std::string("is not JSON");
  return std::nullopt;
}

std::optional<Clip> DecodeAudio(const fs::path& file, std::string* why) {
  InitSdlOnce();
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) {
    if (why) *why = std::string("does not decode: ") + Mix_GetError();
    return std::nullopt;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // The mixer converts clips to the opened device's format on loading, so rate and channels
  // describe the decoded samples, not the file.
  Mix_QuerySpec(&rate, &format, &channels);
  Clip clip;
  clip.rate = rate;
  clip.channels = channels;
  const float* data = reinterpret_cast<const float*>(chunk->abuf);
  // alen counts bytes, hence the division. The samples are copied before the chunk is freed.
  clip.samples.assign(data, data + chunk->alen / sizeof(float));
  // 88200 stereo samples at 44100 are 88200 / 2 / 44100 = 1 second.
  clip.seconds = static_cast<double>(clip.samples.size()) / channels / rate;
  Mix_FreeChunk(chunk);
  return clip;
}

// Each name starts with its own line break, so the list can directly follow a message.
std::string Listed(const std::vector<std::string>& names) {
  std::string s;
  for (const auto& n : names) s += "\n  " + n;
  return s;
}

}  // namespace content
