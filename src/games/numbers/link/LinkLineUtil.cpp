/*
 * Turns two points into a line's position, angle and length, then applies them to a widget.
 */
#include "games/numbers/link/LinkLineUtil.h"

#include <cmath>

#include "engine/GameObject.h"
#include "toolkit/Widget.h"

LinkLineUtil::Placement LinkLineUtil::Place(glm::vec3 from, glm::vec3 to) {
    Placement p;
    p.position = from;
    const float dx = to.x - from.x, dy = to.y - from.y;
    // atan2 keeps the quadrant and copes with dx = 0. From (0, 0) to (30, 40) gives about 53.1
    // degrees and width 50.
    p.degrees = glm::degrees(std::atan2(dy, dx));
    p.width = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    return p;
}

void LinkLineUtil::Link(toolkit::Widget* line, glm::vec3 from, glm::vec3 to) {
    if (!engine::IsLive(line)) return;
    const Placement p = Place(from, to);
    line->transform().SetLocalPosition(p.position);
    line->transform().SetLocalEulerAngles({0.0f, 0.0f, p.degrees});
    line->SetDimensions(p.width, p.height);
}
