#pragma once
// The resources root as the app sees it: the catalogue (extends file first,
// main file second, a later entry replacing an earlier one) and loads by
// path without extension. Used by the content checks.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace content {

struct Entry {
  std::string id;
  std::string category;
  std::string desc;
  std::string setPath;  // as written ("Assets/Resources/...")
  std::string path;     // after "Resources/", with extension
  bool hasAllMembers = false;
};

struct Clip {
  double seconds = 0;
  int channels = 0;
  int rate = 0;
  std::vector<float> samples;  // interleaved
  double Rms() const;
};

class ResourceRoot {
 public:
  // The root named by ACORN_RESOURCES_DIR.
  static const ResourceRoot& Get();

  const std::filesystem::path& Dir() const { return dir_; }
  const std::map<std::string, Entry>& Entries() const { return entries_; }
  const Entry* Find(const std::string& id) const;

  // The file an id or a path names: through the catalogue when it is an id
  // there, else `path` with any extension in the root. Nothing when absent.
  std::optional<std::filesystem::path> Resolve(const std::string& idOrPath) const;

  nlohmann::ordered_json Json(const std::string& relPathWithExtension) const;  // throws

 private:
  explicit ResourceRoot(std::filesystem::path dir);
  std::filesystem::path dir_;
  std::map<std::string, Entry> entries_;
};

// Whether a file decodes as what it claims to be; returns the reason when
// it does not.
std::optional<std::string> PictureProblem(const std::filesystem::path& file);
// Width and height of a picture, when it decodes.
std::optional<std::pair<int, int>> PictureSize(const std::filesystem::path& file);
// Text assets are JSON, except "absSetting", a list of integers each
// followed by "|".
std::optional<std::string> TextProblem(const std::filesystem::path& file);
std::optional<Clip> DecodeAudio(const std::filesystem::path& file, std::string* why);

// Joins names for a failure message, one a line.
std::string Listed(const std::vector<std::string>& names);

}  // namespace content
