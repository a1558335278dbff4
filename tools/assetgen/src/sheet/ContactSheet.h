#pragma once
// One picture of every picture in a resources root, each labelled with its
// catalogue id (or sprite-asset id) and path, for review.
#include <filesystem>

namespace assetgen {

// Returns the process exit code.
int MakeContactSheet(const std::filesystem::path& root, const std::filesystem::path& outPng);

}  // namespace assetgen
