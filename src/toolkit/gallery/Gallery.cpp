/*
 * Builds a demonstration screen in code, under a UI root of its own. BuildGallery creates one
 * GalleryBuilder holding the shared atlas, picture and status label, lays out the backdrop, title
 * and status line, and then passes the builder to one function per card. The helper methods make
 * objects with sprites, labels and buttons on them, and the larger helpers are composed from the
 * smaller ones. The status label has to exist before the cards are built, because callbacks made
 * by Reporter copy its handle.
 */
#include "toolkit/gallery/Gallery.h"

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "toolkit/Anchor.h"
#include "toolkit/Atlas.h"
#include "toolkit/Button.h"
#include "toolkit/Panel.h"
#include "toolkit/Texture.h"
#include "toolkit/UIRoot.h"
#include "toolkit/gallery/GalleryArt.h"
#include "toolkit/gallery/GalleryBuilder.h"

namespace toolkit {

engine::GameObject* GalleryBuilder::Object(const std::string& name, engine::GameObject* parent, glm::vec2 pos) {
    engine::GameObject* go = world.CreateGameObject(name, parent);
    // A zero `pos` leaves the object where CreateGameObject put it.
    if (pos != glm::vec2(0)) go->transform().SetLocalPosition({pos, 0});
    return go;
}

Sprite* GalleryBuilder::AddSprite(engine::GameObject* go, const std::string& sprite, int w, int h, const Color& c,
                                  int depth, Sprite::Type type) {
    auto* s = go->AddComponent<Sprite>();
    s->SetAtlas(atlas);
    s->SetSpriteName(sprite);
    s->SetType(type);
    s->SetDimensions(w, h);
    s->SetColor(c);
    s->SetDepth(depth);
    return s;
}

Label* GalleryBuilder::AddLabel(engine::GameObject* go, const std::string& text, int size, const Color& c, int depth) {
    auto* l = go->AddComponent<Label>();
    l->SetFontSize(size);
    l->SetText(text);
    l->SetColor(c);
    l->SetDepth(depth);
    return l;
}

Label* GalleryBuilder::Caption(engine::GameObject* parent, const std::string& name, const std::string& text,
                               glm::vec2 pos, int size, const Color& c) {
    // The fixed depth of 6 places captions in front of a card's background, which Card creates at
    // depth 0.
    return AddLabel(Object(name, parent, pos), text, size, c, 6);
}

engine::GameObject* GalleryBuilder::Card(engine::GameObject* parent, const std::string& name, const std::string& title,
                                         glm::vec2 pos) {
    engine::GameObject* card = Object(name, parent, pos);
    AddSprite(card, "card", 304, 300, colors::white, 0, Sprite::Type::Sliced);
    Label* t = Caption(card, "Title", title, {0, 118}, 22, palette::ink);
    t->SetFontStyle(FontStyle::Bold);
    return card;
}

Button* GalleryBuilder::MakeButton(engine::GameObject* parent, const std::string& name, const std::string& text,
                                   glm::vec2 pos, int w, int h, const Color& c, int depth) {
    engine::GameObject* go = Object(name, parent, pos);
    AddSprite(go, "button", w, h, c, depth, Sprite::Type::Sliced);
    go->AddComponent<engine::BoxCollider>();
    // The sprite got its size before the collider existed, so its automatic resize found nothing
    // to fit. Without this call the collider would keep its own default size.
    go->GetComponent<Sprite>()->ResizeCollider();
    auto* b = go->AddComponent<Button>();
    b->pressedScale = glm::vec3(0.94f);
    // The text sits on a child object, one depth above the button's sprite so that it is drawn
    // over it.
    Label* l = AddLabel(Object("Text", go, {0, 2}), text, 22, colors::white, depth + 1);
    l->SetEffect(Label::Effect::Shadow);
    l->SetEffectColor({0, 0, 0, 0.25f});
    l->SetEffectDistance({0, 2});
    return b;
}

void GalleryBuilder::Report(const std::string& text) const {
    // The label is held by handle, so once it is gone the report is dropped.
    if (Label* l = status.Get()) l->SetText(text);
}

std::function<void()> GalleryBuilder::Reporter(std::string text) const {
    // Captures the handle and the text by value and not `this`: the builder is a local of
    // BuildGallery, and the callback may run long after it has gone.
    return [label = status, text = std::move(text)] {
        if (Label* l = label.Get()) l->SetText(text);
    };
}

engine::GameObject* BuildGallery(engine::World& world) {
    UIRoot* root = UIRoot::Create(world, "Gallery");
    engine::GameObject* top = &root->gameObject();
    GalleryBuilder g{world, MakeGalleryAtlas(), MakeGalleryPicture(128), {}};

    // Backdrop stretched over the whole screen, whatever its shape.
    engine::GameObject* back = g.Object("Backdrop", top);
    auto* backdrop = back->AddComponent<Texture>();
    backdrop->SetMainTexture(MakeGalleryBackdrop());
    // Far below the depths of the other widgets made here, so the backdrop stays behind them.
    backdrop->SetDepth(-10);
    backdrop->AnchorToScreen(0, 0, 0, 0);

    // Title pinned to the top of the screen.
    engine::GameObject* title = g.Object("Title", top);
    auto* anchor = title->AddComponent<Anchor>();
    anchor->side = Anchor::Side::Top;
    anchor->pixelOffset = {0, -34};
    Label* heading = g.AddLabel(title, "Acorn Playroom · 小橡果游戏室 · widget gallery", 30, colors::white, 5);
    heading->SetFontStyle(FontStyle::Bold);
    heading->SetEffect(Label::Effect::Outline);
    heading->SetEffectColor({0.35f, 0.45f, 0.8f, 1});
    heading->SetEffectDistance({2, 2});

    // What was tapped last, pinned to the bottom-left corner.
    engine::GameObject* status = g.Object("Status", top);
    Label* s = g.AddLabel(status, "Tap anything", 16, palette::ink, 5);
    // With this pivot the object's position is the anchored corner, so longer text grows to the
    // right and upwards.
    s->SetPivot(Pivot::BottomLeft);
    // Only left and bottom are pinned, 14 and 8 units in from the screen's corner. The right and
    // top edges stay free, so the size is left to the text.
    s->SetAnchors({nullptr, true, 0, 14}, {nullptr, true, 0, 8}, {}, {});
    // Set before the cards are built; a callback that Reporter made earlier would hold an empty
    // handle and show nothing.
    g.status = s;

    engine::GameObject* cards = g.Object("Cards", top, {0, -12});
    BuildSpritesCard(g, cards);
    BuildButtonsCard(g, cards);
    BuildSlidersCard(g, cards);
    BuildLabelsCard(g, cards);
    BuildTexturesCard(g, cards);
    BuildListsCard(g, cards);
    BuildTweensCard(g, cards);
    BuildMessageBox(g, cards);
    return top;
}

}  // namespace toolkit
