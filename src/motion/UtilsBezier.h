#pragma once
// Points of a quadratic Bezier curve (start, control, end).
#include <glm/glm.hpp>
#include <vector>

class UtilsBezier {
public:
    // (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2: quadratic, whatever the name says.
    static glm::vec3 CalculateCubicBezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2);
    // The points at t = i / segmentNum for i = 1..segmentNum: the start point
    // is left out, the end point comes last. Empty for segmentNum <= 0.
    static std::vector<glm::vec3> GetBeizerList(const glm::vec3& startPoint, const glm::vec3& controlPoint,
                                                const glm::vec3& endPoint, int segmentNum);
};
