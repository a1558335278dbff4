#pragma once
// Small helpers the gallery's cards are built with.
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/Handle.h"
#include "toolkit/Color.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"

namespace engine {
class GameObject;
class Texture;
class World;
}  // namespace engine

namespace toolkit {

class Atlas;
class Button;

namespace palette {
inline const Color ink{0.24f, 0.24f, 0.36f, 1};
inline const Color soft{0.45f, 0.47f, 0.6f, 1};
inline const Color orange{1.0f, 0.62f, 0.26f, 1};
inline const Color green{0.3f, 0.8f, 0.45f, 1};
inline const Color blue{0.33f, 0.63f, 1.0f, 1};
inline const Color pink{1.0f, 0.45f, 0.62f, 1};
inline const Color purple{0.64f, 0.6f, 1.0f, 1};
inline const Color gold{1.0f, 0.8f, 0.2f, 1};
inline const Color track{0.86f, 0.89f, 0.95f, 1};
}  // namespace palette

struct GalleryBuilder {
    engine::World& world;
    std::shared_ptr<Atlas> atlas;
    std::shared_ptr<engine::Texture> picture;
    engine::Handle<Label> status;

    // Shows `text` in the status line.
    void Report(const std::string& text) const;
    // A callback that reports `text` (safe after the builder is gone).
    std::function<void()> Reporter(std::string text) const;

    engine::GameObject* Object(const std::string& name, engine::GameObject* parent, glm::vec2 pos = {0, 0});
    Sprite* AddSprite(engine::GameObject* go, const std::string& sprite, int w, int h, const Color& c, int depth,
                      Sprite::Type type = Sprite::Type::Simple);
    Label* AddLabel(engine::GameObject* go, const std::string& text, int size, const Color& c, int depth);
    // An object with a caption label.
    Label* Caption(engine::GameObject* parent, const std::string& name, const std::string& text, glm::vec2 pos,
                   int size = 15, const Color& c = palette::soft);
    // A card with a title; returns the card object (content at its centre).
    engine::GameObject* Card(engine::GameObject* parent, const std::string& name, const std::string& title,
                             glm::vec2 pos);
    // A sliced, clickable button with a caption.
    Button* MakeButton(engine::GameObject* parent, const std::string& name, const std::string& text, glm::vec2 pos,
                       int w, int h, const Color& c, int depth = 4);
};

void BuildSpritesCard(GalleryBuilder& g, engine::GameObject* cards);
void BuildButtonsCard(GalleryBuilder& g, engine::GameObject* cards);
void BuildSlidersCard(GalleryBuilder& g, engine::GameObject* cards);
void BuildLabelsCard(GalleryBuilder& g, engine::GameObject* cards);
void BuildTexturesCard(GalleryBuilder& g, engine::GameObject* cards);
void BuildListsCard(GalleryBuilder& g, engine::GameObject* cards);
void BuildTweensCard(GalleryBuilder& g, engine::GameObject* cards);
void BuildMessageBox(GalleryBuilder& g, engine::GameObject* cards);

}  // namespace toolkit
