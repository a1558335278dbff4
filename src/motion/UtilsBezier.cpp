/*
 * Evaluates the curve at one factor, or samples it at even steps of the factor.
 */
#include "motion/UtilsBezier.h"

glm::vec3 UtilsBezier::CalculateCubicBezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1,
                                                 const glm::vec3& p2) {
    // t is not clamped, so values outside 0 to 1 run past the ends. At 0.5 the weights are 0.25,
    // 0.5 and 0.25: x values 0, 2 and 8 give 3.
    float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

std::vector<glm::vec3> UtilsBezier::GetBeizerList(const glm::vec3& startPoint, const glm::vec3& controlPoint,
                                                  const glm::vec3& endPoint, int segmentNum) {
    std::vector<glm::vec3> points;
    for (int i = 1; i <= segmentNum; ++i)
        points.push_back(CalculateCubicBezierPoint(static_cast<float>(i) / segmentNum, startPoint, controlPoint,
                                                   endPoint));
    return points;
}
