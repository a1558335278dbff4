#pragma once
// The asset catalogue: two JSON files under table/EditorProduce/ listing
// every asset by id and path, grouped by category. The main file holds the
// assets the app looks up by id or name; the extends file lists the assets
// loaded by path, so every file of the resources root has a catalogue entry.
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace assetgen {

enum class CatalogueFile { Main, Extends };

struct CatalogueEntry {
  std::string id;     // member name: a decimal id or a plain name
  long modelId = 0;
  std::string desc;
  std::string path;   // resources path with extension ("number/3.png")
};

class Catalogue {
 public:
  // Safe to call from several generation workers at once.
  void Add(CatalogueFile file, const std::string& category, CatalogueEntry entry);

  // The file's text; categories and entries are sorted so the bytes do not
  // depend on the order in which workers finished.
  std::string Json(CatalogueFile file) const;

  // Display names of the categories, written as each category's "name".
  static std::string CategoryTitle(const std::string& category);

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::vector<CatalogueEntry>> files_[2];
};

// Where the catalogue files lie in the resources root.
inline constexpr const char* kCatalogueMain = "table/EditorProduce/model_setup.txt";
inline constexpr const char* kCatalogueExtends = "table/EditorProduce/model_setup_extends.txt";

}  // namespace assetgen
