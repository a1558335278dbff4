/*
 * Collects asset entries from the workers and writes each catalogue file as JSON text. Add and
 * Json take the same lock, so the text always shows a whole state of the lists. Json should be
 * called once the workers are done, as later entries do not reach text already made.
 */
#include "catalogue/Catalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace assetgen {

void Catalogue::Add(CatalogueFile file, const std::string& category, CatalogueEntry entry) {
  std::lock_guard lock(mutex_);
  files_[static_cast<int>(file)][category].push_back(std::move(entry));
}

std::string Catalogue::CategoryTitle(const std::string& category) {
  static const std::map<std::string, std::string> titles = {
      {"texture", "图片"}, {"atlas", "图集"}, {"sound", "音效"},  {"music", "音乐"},
      {"voice", "语音"},   {"text", "文本"},  {"table", "表格"}, {"template", "界面模板"},
  };
  auto it = titles.find(category);
  // A category without a title is shown under its own key.
  return it == titles.end() ? category : it->second;
}

std::string Catalogue::Json(CatalogueFile file) const {
  std::lock_guard lock(mutex_);
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  // The binding copies each list, so sorting leaves the stored entries as they were.
  for (auto [category, entries] : files_[static_cast<int>(file)]) {
    // Numeric ids in numeric order, names after them in text order.
    std::sort(entries.begin(), entries.end(), [](const CatalogueEntry& a, const CatalogueEntry& b) {
      bool an = !a.id.empty() && a.id.find_first_not_of("0123456789") == std::string::npos;
      bool bn = !b.id.empty() && b.id.find_first_not_of("0123456789") == std::string::npos;
      if (an != bn) return an;
      // Without leading zeros a shorter number is the smaller one, so 9 comes before 10 and ids of
      // any length compare without overflow.
      if (an && a.id.size() != b.id.size()) return a.id.size() < b.id.size();
      return a.id < b.id;
    });
    nlohmann::ordered_json cat = {{"name", CategoryTitle(category)}};
    for (const auto& e : entries)
      cat[e.id] = {{"modelId", e.modelId}, {"decri", e.desc}, {"path", "Assets/Resources/" + e.path}};
    doc[category] = cat;
  }
  return doc.dump(1, ' ', false) + "\n";
}

}  // namespace assetgen
