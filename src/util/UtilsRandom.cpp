#include "util/UtilsRandom.h"

#include <cmath>

std::mt19937& UtilsRandom::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void UtilsRandom::Seed(std::uint32_t seed) { Generator().seed(seed); }

int UtilsRandom::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

float UtilsRandom::Range(float min, float max) {
    // Drawn in [0, 1] so that both ends can come up; works for a reversed range too.
    float u = std::uniform_real_distribution<float>(0.0f, std::nextafter(1.0f, 2.0f))(Generator());
    if (u > 1.0f) u = 1.0f;
    return min + (max - min) * u;
}
