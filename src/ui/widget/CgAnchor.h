#pragma once
// The edge anchors found by object name anywhere in the loaded scenes.
#include <string>

namespace toolkit {
class Anchor;
}

class CgAnchor {
public:
    static CgAnchor& inst();

    toolkit::Anchor* top() const { return GetAnchor("TopAnchor"); }
    toolkit::Anchor* bottom() const { return GetAnchor("BottomAnchor"); }
    toolkit::Anchor* left() const { return GetAnchor("LeftAnchor"); }
    toolkit::Anchor* right() const { return GetAnchor("RightAnchor"); }
    toolkit::Anchor* center() const { return GetAnchor("CenterAnchor"); }
    // The anchor on the first object named `nam`, or nothing.
    toolkit::Anchor* GetAnchor(const std::string& nam) const;
};
