#pragma once
// Makes the motion components known to object templates. Safe to call any
// number of times.
class MotionTypes {
public:
    static void Register();
};
