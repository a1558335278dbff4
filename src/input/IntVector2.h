#pragma once
// Two components kept as floats and read as ints (truncated toward zero):
// a grid cell or table position that still remembers the exact value it
// was built from.
#include <glm/glm.hpp>

class IntVector2 {
public:
    IntVector2() = default;
    IntVector2(int x, int y) : fx(static_cast<float>(x)), fy(static_cast<float>(y)) {}
    IntVector2(float fx, float fy) : fx(fx), fy(fy) {}
    IntVector2(double fx, double fy) : fx(static_cast<float>(fx)), fy(static_cast<float>(fy)) {}

    // An integer vector holding the float components unchanged.
    static IntVector2 ParseVector2(const glm::vec2& v) { return IntVector2(v.x, v.y); }

    int x() const { return static_cast<int>(fx); }
    void SetX(int value) { fx = static_cast<float>(value); }
    int y() const { return static_cast<int>(fy); }
    void SetY(int value) { fy = static_cast<float>(value); }

    // The stored components, not truncated.
    glm::vec2 ToVector2() const { return glm::vec2(fx, fy); }
    // Every component equal after truncation.
    bool IsSame(const IntVector2& other) const { return x() == other.x() && y() == other.y(); }

    float fx = 0;
    float fy = 0;
};
