#pragma once
// A closed int range, kept with min <= max.
#include "input/IntVector2.h"

class CgZone {
public:
    CgZone(int a, int b) : _zone(a < b ? a : b, a < b ? b : a) {}

    int Min() const { return _zone.x(); }
    int Max() const { return _zone.y(); }
    // Writing one bound keeps the other and puts the pair in order again.
    void SetMin(int v) { *this = CgZone(v, Max()); }
    void SetMax(int v) { *this = CgZone(Min(), v); }
    const IntVector2& zone() const { return _zone; }
    bool IsInZone(int num) const { return num >= Min() && num <= Max(); }
    static bool IsInZone(int num, int a, int b) { return CgZone(a, b).IsInZone(num); }

private:
    IntVector2 _zone;
};
