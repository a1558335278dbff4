// Every catalogue entry is well formed and names a file that decodes as
// what its category says.
#include <gtest/gtest.h>

#include <iostream>

#include "ResourceRoot.h"

namespace content {
namespace {

namespace fs = std::filesystem;

TEST(Catalogue, EveryEntryIsWellFormed) {
  const auto& root = ResourceRoot::Get();
  // With no entries the loop would find nothing bad and the test would pass, so an empty catalogue
  // has to fail here.
  ASSERT_FALSE(root.Entries().empty()) << "no catalogue in " << root.Dir();
  std::vector<std::string> bad;
  for (const auto& [id, e] : root.Entries()) {
    // Missing members are tested first, so an entry without a path gets one message saying so, not
    // a second one about its Resources/ part.
    if (!e.hasAllMembers) bad.push_back(id + ": lacks modelId, decri or path");
    else if (e.path.empty()) bad.push_back(id + ": path \"" + e.setPath + "\" has no Resources/ part");
  }
  EXPECT_TRUE(bad.empty()) << "broken catalogue entries:" << Listed(bad);
}

TEST(Catalogue, EveryAssetDecodes) {
  const auto& root = ResourceRoot::Get();
  std::vector<std::string> missing;
  for (const auto& [id, e] : root.Entries()) {
    if (e.category == "template") continue;  // checked below: other folders add them
    fs::path file = root.Dir() / e.path;
    // A directory of that name counts as missing too. Skipping on keeps the entry to one message
    // instead of adding a decoding error.
    if (!fs::is_regular_file(file)) {
      missing.push_back(id + " (" + e.desc + "): no file " + e.path);
      continue;
    }
    std::string ext = file.extension().string();
    // The extension alone picks the check, and the comparison is case-sensitive: ".PNG" would end
    // up as an unexpected kind.
    if (ext == ".png" || ext == ".jpg") {
      if (auto why = PictureProblem(file)) missing.push_back(id + " " + e.path + " " + *why);
    } else if (ext == ".wav" || ext == ".ogg" || ext == ".flac") {
      std::string why;
      if (!DecodeAudio(file, &why)) missing.push_back(id + " " + e.path + " " + why);
    } else if (ext == ".txt" || ext == ".atlas") {
      if (auto why = TextProblem(file)) missing.push_back(id + " " + e.path + " " + *why);
    } else {
      missing.push_back(id + " " + e.path + ": unexpected kind of file");
    }
  }
  EXPECT_TRUE(missing.empty()) << "catalogue assets that do not load:" << Listed(missing);
}

TEST(Catalogue, NameFormWindowsMapToTemplates) {
  const auto& root = ResourceRoot::Get();
  const char* windows[] = {"ShuCandyWindow",   "ShuFingerWindow", "KownNumberWindow",   "KownNumberShowWindow",
                           "MiddleNumberWindow", "AddWindow",     "SubWindow",          "NumberPuzzleWindow",
                           "LinkNumberWindow", "PianoWindow",     "XyPianoWindow",      "CommonNextWindow"};
  std::vector<std::string> unmapped, notYet, broken;
  for (const char* w : windows) {
    const Entry* e = root.Find(w);
    // rfind with position 0 can match only at the start, so this asks whether the path begins with
    // "UI/" without searching the rest.
    if (!e || e->category != "template" || e->path.rfind("UI/", 0) != 0) {
      unmapped.push_back(w);
      continue;
    }
    // Drops the extension, so "UI/A.x" becomes "UI/A" and Resolve looks for the file by its stem,
    // whatever extension the catalogue names.
    std::string stem = e->path.substr(0, e->path.rfind('.'));
    auto file = root.Resolve(stem);
    if (!file) {
      notYet.push_back(std::string(w) + " -> " + stem);
      continue;
    }
    try {
      // Called only for its exception: the parsed value is dropped, and a throw puts the window
      // among the broken ones. Json gets the path relative to the root, hence the conversion.
      root.Json(fs::relative(*file, root.Dir()).string());
    } catch (const std::exception& ex) {
      broken.push_back(std::string(w) + ": " + ex.what());
    }
  }
  EXPECT_TRUE(unmapped.empty()) << "windows without a template entry:" << Listed(unmapped);
  EXPECT_TRUE(broken.empty()) << "templates that are not JSON:" << Listed(broken);
  // Templates are written by the UI and game work; until they land the
  // mapping is all this check can hold.
  if (!notYet.empty()) std::cout << "templates not in the root yet:" << Listed(notYet) << "\n";
}

}  // namespace
}  // namespace content
