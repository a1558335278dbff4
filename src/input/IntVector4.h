#pragma once
// Four components kept as floats and read as ints (truncated toward zero):
// a grid cell or table position that still remembers the exact value it
// was built from.
#include <glm/glm.hpp>

class IntVector4 {
public:
    IntVector4() = default;
    IntVector4(int x, int y, int z, int w) : fx(static_cast<float>(x)), fy(static_cast<float>(y)), fz(static_cast<float>(z)), fw(static_cast<float>(w)) {}
    IntVector4(float fx, float fy, float fz, float fw) : fx(fx), fy(fy), fz(fz), fw(fw) {}
    IntVector4(double fx, double fy, double fz, double fw) : fx(static_cast<float>(fx)), fy(static_cast<float>(fy)), fz(static_cast<float>(fz)), fw(static_cast<float>(fw)) {}

    // An integer vector holding the float components unchanged.
    static IntVector4 ParseVector4(const glm::vec4& v) { return IntVector4(v.x, v.y, v.z, v.w); }

    int x() const { return static_cast<int>(fx); }
    void SetX(int value) { fx = static_cast<float>(value); }
    int y() const { return static_cast<int>(fy); }
    void SetY(int value) { fy = static_cast<float>(value); }
    int z() const { return static_cast<int>(fz); }
    void SetZ(int value) { fz = static_cast<float>(value); }
    int w() const { return static_cast<int>(fw); }
    void SetW(int value) { fw = static_cast<float>(value); }

    // The stored components, not truncated.
    glm::vec4 ToVector4() const { return glm::vec4(fx, fy, fz, fw); }
    // Every component equal after truncation.
    bool IsSame(const IntVector4& other) const { return x() == other.x() && y() == other.y() && z() == other.z() && w() == other.w(); }

    float fx = 0;
    float fy = 0;
    float fz = 0;
    float fw = 0;
};
