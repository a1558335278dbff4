#pragma once
// Where things live on disk. Resolved once at start-up.
#include <filesystem>

namespace engine {

struct Paths {
    std::filesystem::path resourcesRoot;   // read-only resources folder
    std::filesystem::path dataPath;        // the application's installed data folder
    std::filesystem::path persistentData;  // saved data: prefs, logs, downloaded bundles
    std::filesystem::path streamingAssets; // read-only files shipped beside the resources

    // Resources: explicit folder, else $ACORN_RESOURCES_DIR, else
    // <exe>/../share/acorn-playroom/resources (build tree and install alike).
    // Persistent data: explicit folder, else $XDG_DATA_HOME/acorn-playroom,
    // else ~/.local/share/acorn-playroom.
    static Paths Resolve(const std::filesystem::path& resourcesOverride, const std::filesystem::path& dataOverride);
    static std::filesystem::path ExecutableDir();
};

}  // namespace engine
