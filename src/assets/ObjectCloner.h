#pragma once
// Copies of live scene objects (a hidden template object inside a window,
// a pooled point): the object's tree with every component the toolkit's
// object templates know how to describe.
namespace engine {
class GameObject;
}

class ObjectCloner {
public:
    // A new object beside `source` (same parent), or null (logged) when
    // `source` is missing or cannot be copied.
    static engine::GameObject* Clone(const engine::GameObject* source);
};
