#pragma once
// Places a line sprite (pivoted at the middle of its left edge) from one
// point to another in their parent's space.
#include <glm/glm.hpp>

namespace toolkit {
class Widget;
}

class LinkLineUtil {
public:
    static constexpr int lineWidth = 15;

    struct Placement {
        glm::vec3 position{0.0f};
        float degrees = 0;  // about z
        int width = 0;      // the distance, truncated
        int height = lineWidth;
    };
    static Placement Place(glm::vec3 from, glm::vec3 to);
    // Puts `line` at `from`, turned towards `to`, as long as the distance.
    static void Link(toolkit::Widget* line, glm::vec3 from, glm::vec3 to);
};
