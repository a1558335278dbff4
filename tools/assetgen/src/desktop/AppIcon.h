#pragma once
// The app's icon for the desktop (menus, launchers, the software centre),
// in the hicolor theme's layout: OUT/hicolor/NxN/apps/NAME.png for each size
// the art description asks for.
#include <filesystem>
#include <string>

namespace assetgen {

// Returns the process exit code: 0 on success, 1 (after a message) on failure.
int MakeAppIcons(const std::filesystem::path& artDir, const std::filesystem::path& outDir, const std::string& name);

}  // namespace assetgen
