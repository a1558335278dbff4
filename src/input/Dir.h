#pragma once
// The eight compass directions, 0 (up) to 7 clockwise, and 10 for none, with
// their names and angles (degrees, counter-clockwise from the right).
#include <string>
#include <string_view>

class Dir {
public:
    static constexpr float Up = 0, Right_Up = 1, Right = 2, Right_Down = 3, Down = 4, Left_Down = 5, Left = 6,
                           Left_Up = 7, Eles = 10;
    static constexpr const char* DIR_KEY[] = {"W", "S", "A", "D"};

    // "up" for 0 and any value outside 1..7.
    static std::string getDirString(float dir);
    // Any other text is 0.
    static float DirStringtoFloat(std::string_view dir);
    static bool dirIsOppo(float dir1, float dir2);
    static bool dirIsOppo(std::string_view dir1, std::string_view dir2);
    static bool dirIsOppo2(float dir1, float dir2) { return dirIsOppo(dir1, dir2); }
    static float getReverseDir(float dir) { return dir < 4 ? dir + 4 : dir - 4; }
    static float getAngleBetween(float dir1, float dir2, bool Relate = true);
    static float getAngleBetween(std::string_view dir1, std::string_view dir2);
    static float DirToAngle(float dir);
    static float AngleToEngineAngle(float ang) { return 450 - ang; }
    // The direction whose angle is exactly `ang`; 10 for any other angle.
    static float AngleToDir(float ang);
    // True while W, S, A or D (or an arrow) is held.
    static bool DirKeyLast();
};
