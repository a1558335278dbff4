/*
 * Works out the folders the program reads from and writes to, in one call that returns a filled
 * struct. Each root comes from the first source that gives a non-empty value: the caller's
 * argument, then the environment, then a default. The remaining paths are derived from the chosen
 * resources root.
 */
#include "engine/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path Paths::ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Neither call throws: if the link cannot be read the working directory stands in, and if that
    // fails too the result is an empty path.
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

Paths Paths::Resolve(const std::filesystem::path& resourcesOverride, const std::filesystem::path& dataOverride) {
    Paths p;
    // Two levels up from the program: /opt/app/bin/game gives /opt/app/share/acorn-playroom.
    std::filesystem::path share = ExecutableDir().parent_path() / "share" / "acorn-playroom";
    if (!resourcesOverride.empty()) {
        p.resourcesRoot = resourcesOverride;
    } else if (const char* env = std::getenv("ACORN_RESOURCES_DIR"); env && *env) {
        p.resourcesRoot = env;
    } else {
        p.resourcesRoot = share / "resources";
    }
    // Follows the chosen root, so an override moves this folder too.
    p.dataPath = p.resourcesRoot.parent_path();
    p.streamingAssets = p.resourcesRoot / "StreamingAssets";
    if (!dataOverride.empty()) {
        p.persistentData = dataOverride;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        p.persistentData = std::filesystem::path(xdg) / "acorn-playroom";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        p.persistentData = std::filesystem::path(home) / ".local" / "share" / "acorn-playroom";
    } else {
        // Last resort without a home folder; this overload throws if there is no usable temporary
        // folder.
        p.persistentData = std::filesystem::temp_directory_path() / "acorn-playroom";
    }
    return p;
}

}  // namespace engine
