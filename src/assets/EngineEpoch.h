#pragma once
// The static caches of the asset layer (catalogue, pools, bundles) belong to
// one engine run. Each run gets a new epoch, marked by a small scene object
// "AssetManager" kept across scene loads; a cache built in an earlier epoch
// is dropped before use (tests start a fresh engine per test).
#include <cstdint>

class EngineEpoch {
public:
    // 0 while no engine runs.
    static std::uint64_t Current();
};
