#pragma once
// The app's one source of random draws (games, shuffles, random points).
// Main thread only. Seeded from the system at first use; tests call Seed.
#include <cstdint>
#include <random>

class UtilsRandom {
public:
    // An int in [min, maxExclusive); `min` when the range is empty.
    static int Range(int min, int maxExclusive);
    // A float between `min` and `max`, both ends included (either order).
    static float Range(float min, float max);
    static void Seed(std::uint32_t seed);
    static std::mt19937& Generator();
};
