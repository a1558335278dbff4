/*
 * Converts vectors to and from comma-separated text, turns Euler angles into directions and
 * points, and answers small geometry and grid questions. The functions keep no state between
 * calls. Angle-based ones share one degrees-to-quaternion conversion with +z as forward, so
 * GetAngle and AngleToRad undo each other up to length. The sector test is built from triangle
 * tests on the ground plane, and these from area sums.
 */
#include "input/UtilsVector.h"

#include <charconv>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "util/UtilsRandom.h"
#include "util/UtilsString.h"

namespace {

// Small whole numbers are exact as floats, which is what lets GetNextPosFromDir compare directions
// with ==.
constexpr float kUp = 0, kRight = 2, kDown = 4, kLeft = 6, kNone = -1;

// The parts are views into the caller's text and are valid only while it lives. Empty parts count:
// "1,2," gives three, so ParseVector2 returns zero for it.
std::vector<std::string_view> Split(std::string_view s) {
    std::vector<std::string_view> parts;
    if (s.empty()) return parts;
    for (;;) {
        auto comma = s.find(',');
        parts.push_back(s.substr(0, comma));
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
    return parts;
}

// The shortest text that reads back exactly, without exponents ("1000000").
std::string Shortest(float f) {
    // Enough for any finite float: the largest needs 39 digits, the tiniest fewer than 50
    // characters.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

glm::quat EulerToQuat(const glm::vec3& degrees) { return glm::quat(glm::radians(degrees)); }

const glm::vec3 kForward(0, 0, 1);
const glm::vec3 kVertical(0, 1, 0);

}  // namespace

glm::vec2 UtilsVector::ParseVector2(std::string_view s) {
    auto p = Split(s);
    if (p.size() != 2) return glm::vec2(0);
    return {UtilsString::ToFloat(p[0]), UtilsString::ToFloat(p[1])};
}

IntVector2 UtilsVector::ParseIntVector2(std::string_view s) {
    auto p = Split(s);
    if (p.size() != 2) return {};
    return IntVector2(UtilsString::ToInt(p[0]), UtilsString::ToInt(p[1]));
}

glm::vec3 UtilsVector::ParseVector3(std::string_view s) {
    auto p = Split(s);
    if (p.size() != 3) return glm::vec3(0);
    return {UtilsString::ToFloat(p[0]), UtilsString::ToFloat(p[1]), UtilsString::ToFloat(p[2])};
}

IntVector3 UtilsVector::ParseIntVector3(std::string_view s) {
    auto p = Split(s);
    if (p.size() != 3) return {};
    return IntVector3(UtilsString::ToInt(p[0]), UtilsString::ToInt(p[1]), UtilsString::ToInt(p[2]));
}

std::string UtilsVector::GetVector2String(const glm::vec2& v) { return Shortest(v.x) + "," + Shortest(v.y); }

// Uses the truncated components, so (1.7, -1.7) is written as "1,-1".
std::string UtilsVector::GetVector2String(const IntVector2& v) {
    return std::to_string(v.x()) + "," + std::to_string(v.y());
}

std::string UtilsVector::GetVector3String(const glm::vec3& v) {
    return Shortest(v.x) + "," + Shortest(v.y) + "," + Shortest(v.z);
}

std::string UtilsVector::GetVector3String(const IntVector3& v) {
    return std::to_string(v.x()) + "," + std::to_string(v.y()) + "," + std::to_string(v.z());
}

// step is the number of steps, not their length: from 0 to 10 on x in 5 steps gives 2 a step. It
// must not be zero.
glm::vec3 UtilsVector::GetStepLenght(const glm::vec3& ori, const glm::vec3& tar, float step) {
    return (tar - ori) / step;
}

glm::vec3 UtilsVector::GetStepLenght(const engine::GameObject* go, const glm::vec3& tar, float step) {
    if (!engine::IsLive(go)) return glm::vec3(0);
    return GetStepLenght(go->transform().position(), tar, step);
}

glm::vec3 UtilsVector::GetAngle(const glm::vec3& point, const glm::vec3& target) { return GetAngle(target - point); }

// The direction (1, 0, 0) gives (0, 90, 0), and straight up gives a pitch of -90.
glm::vec3 UtilsVector::GetAngle(const glm::vec3& direction) {
    float len = glm::length(direction);
    if (len < 1e-6f) return glm::vec3(0);
    glm::vec3 d = direction / len;
    // The engine composes Euler angles as yaw(y) * pitch(x) with roll(z)
    // outermost, so with no roll the angles are simply pitch and yaw
    // (positive pitch tips +z towards -y). Read directly, they stay exact at
    // a yaw of 90 degrees, where decomposing a quaternion loses precision.
    float yaw = std::atan2(d.x, d.z);
    // Rounding can push a unit component just past 1, where asin would return NaN.
    float pitch = -std::asin(glm::clamp(d.y, -1.0f, 1.0f));
    return glm::degrees(glm::vec3(pitch, yaw, 0.0f));
}

// Returns a direction, not radians: (0, 90, 0) becomes (1, 0, 0).
glm::vec3 UtilsVector::AngleToRad(const glm::vec3& angle) { return EulerToQuat(angle) * kForward; }

glm::vec3 UtilsVector::GetTargetPointByAngle(const glm::vec3& currentPoint, const glm::vec3& angle, float dis) {
    return currentPoint + AngleToRad(angle) * dis;
}

// Here angle is a plain vector and is not normalized, so its length scales the distance. With (0,
// 90, 0) and dis 2 from the origin this gives (0, 180, 0), while GetTargetPointByAngle gives (2,
// 0, 0).
glm::vec3 UtilsVector::GetTargetPoint(const glm::vec3& currentPoint, const glm::vec3& angle, float dis) {
    return currentPoint + angle * dis;
}

glm::vec3 UtilsVector::GetTargetPoint(const engine::Transform& transform, const glm::vec3& angle, float dis,
                                      bool selfAngel) {
    if (!selfAngel) return transform.position() + angle * dis;
    // The object's rotation stands on the left, so angle is applied in the object's own frame: an
    // object at yaw 90 with an angle of yaw 90 aims along -z.
    return transform.position() + (transform.rotation() * EulerToQuat(angle)) * kForward * dis;
}

glm::vec3 UtilsVector::GetForwardPoint(const engine::Transform& transform, float dis) {
    return transform.position() + transform.forward() * dis;
}

// The turn is about the world origin, so a point away from it also changes place.
void UtilsVector::Rotate(glm::vec3& pos, const glm::vec3& rotation) { pos = EulerToQuat(rotation) * pos; }

// For an object facing +z, an angle of 60 and dis 2, the last point is about (1, 0, 1.73) from it.
std::array<glm::vec3, 3> UtilsVector::GetGapPoints(const engine::Transform& transform, float angle, float dis) {
    const glm::vec3 origin = transform.position();
    const glm::vec3 fwd = transform.forward();
    auto turned = [&](float degrees) {
        return origin + glm::angleAxis(glm::radians(degrees), kVertical) * fwd * dis;
    };
    return {turned(-angle / 2), origin + fwd * dis, turned(angle / 2)};
}

// The far edge is two straight chords, so a point between a chord and the true arc counts as
// outside.
bool UtilsVector::isInGap(const glm::vec3& target, const engine::Transform& transform, float angle, float dis) {
    auto g = GetGapPoints(transform, angle, dis);
    const glm::vec3 origin = transform.position();
    return isINTriangle(target, g[0], g[1], origin) || isINTriangle(target, g[1], g[2], origin);
}

bool UtilsVector::isINTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return isINTriangle(glm::vec2(p.x, p.z), glm::vec2(a.x, a.z), glm::vec2(b.x, b.z), glm::vec2(c.x, c.z));
}

// A point inside splits the triangle into three whose areas add up to the whole; outside, the sum
// is larger. For (0,0), (2,0), (0,2) the whole is 2, while the point (2,2) gives 6. The slack is
// an area, not a distance.
bool UtilsVector::isINTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    float whole = triangleArea(a, b, c);
    float parts = triangleArea(p, a, b) + triangleArea(p, b, c) + triangleArea(p, c, a);
    return std::fabs(whole - parts) <= 0.01f;
}

float UtilsVector::triangleArea(float v0x, float v0y, float v1x, float v1y, float v2x, float v2y) {
    // The absolute value makes the result independent of the corner order, which the sums above
    // rely on.
    return std::fabs((v0x * v1y + v1x * v2y + v2x * v0y - v1x * v0y - v2x * v1y - v0x * v2y) / 2.0f);
}

float UtilsVector::triangleArea(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return triangleArea(a.x, a.y, b.x, b.y, c.x, c.y);
}

bool UtilsVector::isEqual(const glm::vec3& a, const glm::vec3& b, float wucha) { return glm::distance(a, b) < wucha; }

bool UtilsVector::isEqual(const glm::vec2& a, const glm::vec2& b, float wucha) { return glm::distance(a, b) < wucha; }

// Draws one axis at a time, limiting each to what the radius leaves: with gap 5 and rx 3, ry stays
// within 4 either way. The max guards the square root against a slightly negative value from
// rounding.
glm::vec3 UtilsVector::getRandomGapPoint(const glm::vec3& origin, float gap) {
    float rx = UtilsRandom::Range(-gap, gap);
    float a = std::sqrt(std::max(0.0f, gap * gap - rx * rx));
    float ry = UtilsRandom::Range(-a, a);
    float c = std::sqrt(std::max(0.0f, a * a - ry * ry));
    float rz = UtilsRandom::Range(-c, c);
    return origin + glm::vec3(rx, ry, rz);
}

glm::vec2 UtilsVector::getRandomGapPoint(const glm::vec2& origin, float gap) {
    float rx = UtilsRandom::Range(-gap, gap);
    float a = std::sqrt(std::max(0.0f, gap * gap - rx * rx));
    return origin + glm::vec2(rx, UtilsRandom::Range(-a, a));
}

bool UtilsVector::angleCompare(float angle1, float angle2) {
    float d = std::fabs(angle1 - angle2);
    // The second test handles the wrap: 358 and 2 differ by 356, which is 4 away from a full turn.
    return d < 5 || std::fmod(std::fabs(d - 360), 360.0f) < 5;
}

float UtilsVector::getDistanceBetween(const glm::vec2& a, const glm::vec2& b) { return glm::distance(a, b); }

// Compares truncated cells at any distance, not just neighbours: (3, 5) seen from (3, 2) is up.
float UtilsVector::GetDirctionFrom(const glm::vec2& first, const glm::vec2& second) {
    const int fx = static_cast<int>(first.x), fy = static_cast<int>(first.y);
    const int sx = static_cast<int>(second.x), sy = static_cast<int>(second.y);
    if (fx == sx) return fy > sy ? kUp : kDown;
    if (fy == sy) return fx > sx ? kRight : kLeft;
    return kNone;
}

float UtilsVector::GetDirctionFrom(const IntVector2& first, const IntVector2& second) {
    return GetDirctionFrom(first.ToVector2(), second.ToVector2());
}

// Truncates before moving, so the fraction is lost: (2.7, 1) going up becomes (2, 2).
IntVector2 UtilsVector::GetNextPosFromDir(const IntVector2& pos, float dir) {
    glm::vec2 next = GetNextPosFromDir(glm::vec2(pos.x(), pos.y()), dir);
    return IntVector2(static_cast<int>(next.x), static_cast<int>(next.y));
}

// Fits GetDirctionFrom: moving second by the direction found for first brings it one cell closer,
// (3, 2) to (3, 3) in the case of (3, 5). Odd directions fall through to the zero vector, not to
// pos.
glm::vec2 UtilsVector::GetNextPosFromDir(const glm::vec2& pos, float dir) {
    if (dir == kUp) return pos + glm::vec2(0, 1);
    if (dir == kDown) return pos + glm::vec2(0, -1);
    if (dir == kRight) return pos + glm::vec2(1, 0);
    if (dir == kLeft) return pos + glm::vec2(-1, 0);
    return glm::vec2(0);
}
