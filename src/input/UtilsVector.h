#pragma once
// Vector text forms ("x,y" and "x,y,z" as the tables store them), small
// geometry and grid moves. Angles are Euler angles in degrees in the
// engine's convention (Transform::SetEulerAngles); forward is +z.
// Directions are the compass values 0 (up) to 7 clockwise.
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "input/IntVector2.h"
#include "input/IntVector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class UtilsVector {
public:
    // Text forms; separator ","; a part that is not a number counts as 0; a
    // text with another number of parts gives the zero vector.
    static glm::vec2 ParseVector2(std::string_view s);
    static IntVector2 ParseIntVector2(std::string_view s);
    static glm::vec3 ParseVector3(std::string_view s);
    static IntVector3 ParseIntVector3(std::string_view s);
    // Components joined by ","; floats in their shortest exact decimal form
    // without exponent, ints in decimal.
    static std::string GetVector2String(const glm::vec2& v);
    static std::string GetVector2String(const IntVector2& v);
    static std::string GetVector3String(const glm::vec3& v);
    static std::string GetVector3String(const IntVector3& v);

    // (tar - ori) / step; from an object's world position, (0, 0, 0) without one.
    static glm::vec3 GetStepLenght(const glm::vec3& ori, const glm::vec3& tar, float step);
    static glm::vec3 GetStepLenght(const engine::GameObject* go, const glm::vec3& tar, float step);
    // Euler angles of the rotation looking from `point` to `target` (no roll);
    // (0, 0, 0) for a zero direction.
    static glm::vec3 GetAngle(const glm::vec3& point, const glm::vec3& target);
    static glm::vec3 GetAngle(const glm::vec3& direction);
    // The forward unit vector turned by the Euler angles `angle`.
    static glm::vec3 AngleToRad(const glm::vec3& angle);
    static glm::vec3 GetTargetPointByAngle(const glm::vec3& currentPoint, const glm::vec3& angle, float dis);
    // `angle` taken as a direction.
    static glm::vec3 GetTargetPoint(const glm::vec3& currentPoint, const glm::vec3& angle, float dis);
    // selfAngel: the object's position + (its rotation, then `angle`) applied
    // to forward x dis; otherwise position + angle x dis.
    static glm::vec3 GetTargetPoint(const engine::Transform& transform, const glm::vec3& angle, float dis,
                                    bool selfAngel = true);
    static glm::vec3 GetForwardPoint(const engine::Transform& transform, float dis);
    // Turns `pos` in place by the Euler angles `rotation`.
    static void Rotate(glm::vec3& pos, const glm::vec3& rotation);
    // At distance `dis`: forward turned by -angle/2 about the vertical axis,
    // straight ahead, turned by +angle/2.
    static std::array<glm::vec3, 3> GetGapPoints(const engine::Transform& transform, float angle, float dis);
    // Whether `target` lies (on x and z) in the sector of width `angle` and
    // depth `dis` ahead of the object, as two triangles.
    static bool isInGap(const glm::vec3& target, const engine::Transform& transform, float angle, float dis);
    // 3D points on x and z, 2D points on x and y; 0.01 of slack.
    static bool isINTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    static bool isINTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c);
    static float triangleArea(float v0x, float v0y, float v1x, float v1y, float v2x, float v2y);
    static float triangleArea(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c);
    // Distance below `wucha`.
    static bool isEqual(const glm::vec3& a, const glm::vec3& b, float wucha = 3);
    static bool isEqual(const glm::vec2& a, const glm::vec2& b, float wucha);
    // A random point inside the sphere (circle) of radius `gap` around `origin`.
    static glm::vec3 getRandomGapPoint(const glm::vec3& origin, float gap);
    static glm::vec2 getRandomGapPoint(const glm::vec2& origin, float gap);
    // Within 5 degrees of each other, across 0/360 too.
    static bool angleCompare(float angle1, float angle2);
    static float getDistanceBetween(const glm::vec2& a, const glm::vec2& b);
    // Where `first` lies seen from `second` on a grid: 0 up, 4 down (also for
    // equal cells), 2 right, 6 left; -1 when neither row nor column is shared.
    static float GetDirctionFrom(const glm::vec2& first, const glm::vec2& second);
    static float GetDirctionFrom(const IntVector2& first, const IntVector2& second);
    // `pos` one cell towards up, down, right or left; (0, 0) for any other direction.
    static IntVector2 GetNextPosFromDir(const IntVector2& pos, float dir);
    static glm::vec2 GetNextPosFromDir(const glm::vec2& pos, float dir);
};
