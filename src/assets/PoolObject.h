#pragma once
// One pooled asset and when it was last handed out.
#include <string>

#include "assets/Asset.h"

struct PoolObject {
    Asset obj;
    // Real time since start, in seconds, when pooled or last handed out.
    float time = 0;
    // The resources-folder path it was read from ("" for bundle assets), so
    // that destroying it also unloads the engine's copy.
    std::string resourcePath;
};
