#pragma once
// The widget gallery: every widget kind, every tween style and a message
// box on one screen, for reviewing the look (`acorn-playroom --gallery`).
// Builds its own UI root "Gallery" (with camera) into the world and returns it.
// Paths worth tapping: "Gallery/Cards/Buttons/Play", ".../Toggles/Sound",
// ".../Sliders/Volume", ".../Lists/Language", ".../MessageBox/Box/Yes".
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace toolkit {

engine::GameObject* BuildGallery(engine::World& world);

}  // namespace toolkit
