#pragma once
// Makes the generated part of the resources root: pictures, atlases,
// voices, sounds, music and the asset catalogue.
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct GeneratorOptions {
  std::filesystem::path sourceRoot;  // the hand-written resources tree
  std::filesystem::path artDir;      // the generator's art sources
  std::filesystem::path outRoot;     // the resources root to fill
  unsigned jobs = 2;                 // worker threads
  // When not empty, only the assets whose paths (without extension) are
  // listed are made, and nothing else is written: used to check that a
  // second run gives the same bytes.
  std::vector<std::string> only;
};

// Returns the process exit code: 0 on success, 1 when any asset failed
// (each failure is printed with the asset's path).
int Generate(const GeneratorOptions& options);

// Name of the list of generated files kept in the root: it lets a rerun
// remove files that are no longer made, and it is the build's stamp.
inline constexpr const char* kGeneratedList = ".assetgen-files";

}  // namespace assetgen
