/*
 * Converts directions between number, name and angle through two tables that share the index 0 to
 * 7, and merges two directions into one. The tables must keep the same order, since a number found
 * in one is used in the other.
 */
#include "input/Dir.h"

#include <cmath>

#include "input/UtilsKey.h"

namespace {
constexpr const char* kNames[] = {"up", "right_up", "right", "right_down", "down", "left_down", "left", "left_up"};
constexpr float kAngles[] = {90, 45, 0, 315, 270, 225, 180, 135};

int Index(float dir) {
    const float r = std::round(dir);
    // Only exact whole numbers in range pass: 2.5, -1 and 10 all give -1.
    return (r == dir && r >= 0 && r <= 7) ? static_cast<int>(r) : -1;
}
}  // namespace

std::string Dir::getDirString(float dir) {
    const int i = Index(dir);
    return i >= 1 ? kNames[i] : "up";
}

float Dir::DirStringtoFloat(std::string_view dir) {
    for (int i = 0; i < 8; ++i)
        if (dir == kNames[i]) return static_cast<float>(i);
    return dir == "else" ? Eles : 0;
}

// Four of the eight steps make a half turn, so 7 and 3 are opposite.
bool Dir::dirIsOppo(float dir1, float dir2) { return std::fabs(dir1 - dir2) == 4; }

bool Dir::dirIsOppo(std::string_view dir1, std::string_view dir2) {
    return dirIsOppo(DirStringtoFloat(dir1), DirStringtoFloat(dir2));
}

// Returns a direction number, not an angle; None yields to the other direction, and swapping the
// arguments changes nothing.
float Dir::getAngleBetween(float dir1, float dir2, bool /*Relate*/) {
    if (dir1 == Eles) return dir2;
    if (dir2 == Eles) return dir1;
    auto byUp = [](float other) {
        if (other == Right) return Right_Up;
        if (other == Down) return Up;
        if (other == Left) return Left_Up;
        return other;
    };
    auto byDown = [](float other) {
        if (other == Right) return Right_Down;
        if (other == Down) return Down;
        if (other == Left) return Left_Down;
        return other;
    };
    // Up is tested before Down, so Up with Down gives Up, and Up with Left gives Left_Up. With
    // neither present the larger number wins: Right (2) and Left (6) give Left.
    if (dir1 == Up) return byUp(dir2);
    if (dir2 == Up) return byUp(dir1);
    if (dir1 == Down) return byDown(dir2);
    if (dir2 == Down) return byDown(dir1);
    return dir1 > dir2 ? dir1 : dir2;
}

float Dir::getAngleBetween(std::string_view dir1, std::string_view dir2) {
    return getAngleBetween(DirStringtoFloat(dir1), DirStringtoFloat(dir2));
}

float Dir::DirToAngle(float dir) {
    const int i = Index(dir);
    return i >= 0 ? kAngles[i] : 0;
}

float Dir::AngleToDir(float ang) {
    for (int i = 0; i < 8; ++i)
        if (kAngles[i] == ang) return static_cast<float>(i);
    return Eles;
}

bool Dir::DirKeyLast() {
    const std::string held = UtilsKey::getKeysCode();
    for (const char* k : DIR_KEY)
        if (held.find(k) != std::string::npos) return true;
    return false;
}
