#pragma once
// Three components kept as floats and read as ints (truncated toward zero):
// a grid cell or table position that still remembers the exact value it
// was built from.
#include <glm/glm.hpp>

class IntVector3 {
public:
    IntVector3() = default;
    IntVector3(int x, int y, int z) : fx(static_cast<float>(x)), fy(static_cast<float>(y)), fz(static_cast<float>(z)) {}
    IntVector3(float fx, float fy, float fz) : fx(fx), fy(fy), fz(fz) {}
    IntVector3(double fx, double fy, double fz) : fx(static_cast<float>(fx)), fy(static_cast<float>(fy)), fz(static_cast<float>(fz)) {}

    // An integer vector holding the float components unchanged.
    static IntVector3 ParseVector3(const glm::vec3& v) { return IntVector3(v.x, v.y, v.z); }

    int x() const { return static_cast<int>(fx); }
    void SetX(int value) { fx = static_cast<float>(value); }
    int y() const { return static_cast<int>(fy); }
    void SetY(int value) { fy = static_cast<float>(value); }
    int z() const { return static_cast<int>(fz); }
    void SetZ(int value) { fz = static_cast<float>(value); }

    // The stored components, not truncated.
    glm::vec3 ToVector3() const { return glm::vec3(fx, fy, fz); }
    // Every component equal after truncation.
    bool IsSame(const IntVector3& other) const { return x() == other.x() && y() == other.y() && z() == other.z(); }

    float fx = 0;
    float fy = 0;
    float fz = 0;
};
