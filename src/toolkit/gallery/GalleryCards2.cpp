// The gallery's second row: textures, lists, tweens and a message box.
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "toolkit/Button.h"
#include "toolkit/DragScrollView.h"
#include "toolkit/Grid.h"
#include "toolkit/Panel.h"
#include "toolkit/PopupList.h"
#include "toolkit/ScrollView.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/Texture.h"
#include "toolkit/Tweens.h"
#include "toolkit/gallery/GalleryBuilder.h"

namespace toolkit {
namespace {
// These repeat the values in GalleryCards.cpp, where they are local as well. Change both places
// together, or the two rows stop lining up. The cards here use kRow[1].
constexpr float kCol[4] = {-465, -155, 155, 465};
constexpr float kRow[2] = {140, -170};

// Every picture shows the one texture held by the builder. The widget is returned so the caller
// can add a grey, crop or tint setting to it without touching the others.
Texture* Picture(GalleryBuilder& g, engine::GameObject* parent, const std::string& name, glm::vec2 pos, int size) {
    auto* t = g.Object(name, parent, pos)->AddComponent<Texture>();
    t->SetMainTexture(g.picture);
    t->SetDimensions(size, size);
    t->SetDepth(2);
    return t;
}
}  // namespace

void BuildTexturesCard(GalleryBuilder& g, engine::GameObject* cards) {
    engine::GameObject* card = g.Card(cards, "Textures", "Textures", {kCol[0], kRow[1]});
    Picture(g, card, "Picture", {-66, 36}, 112);
    Picture(g, card, "Grey", {66, 36}, 112)->SetGrey(true);
    g.Caption(card, "PictureCaption", "texture", {-66, -30});
    g.Caption(card, "GreyCaption", "grey", {66, -30});
    // Taken as a corner and a size, this rectangle covers 0.3 to 0.7 on both axes, which is the
    // middle of the picture enlarged to fill the widget.
    Picture(g, card, "Crop", {-66, -86}, 72)->SetUvRect({0.3f, 0.3f, 0.4f, 0.4f});
    Picture(g, card, "Tinted", {66, -86}, 72)->SetColor(palette::purple);
    g.Caption(card, "CropCaption", "uvRect", {-66, -132}, 13);
    g.Caption(card, "TintCaption", "tinted", {66, -132}, 13);
}

void BuildListsCard(GalleryBuilder& g, engine::GameObject* cards) {
    engine::GameObject* card = g.Card(cards, "Lists", "Popup & scroll view", {kCol[1], kRow[1]});

    // Popup list: a button showing the value; a click drops the options.
    engine::GameObject* pop = g.Object("Language", card, {0, 82});
    g.AddSprite(pop, "button", 220, 44, palette::track, 3, Sprite::Type::Sliced);
    pop->AddComponent<engine::BoxCollider>();
    pop->GetComponent<Sprite>()->ResizeCollider();
    // The caption starts empty because the list writes the chosen value into it through textLabel.
    Label* value = g.Caption(pop, "Value", "", {-12, 2}, 20, palette::ink);
    g.Caption(pop, "Arrow", "▼", {88, 2}, 16, palette::soft);
    auto* list = pop->AddComponent<PopupList>();
    list->items = {"中文", "粵語", "English"};
    list->atlas = g.atlas;
    list->backgroundSprite = "card";
    list->highlightSprite = "button";
    list->textColor = palette::ink;
    list->highlightColor = {0.8f, 0.88f, 1.0f, 1};
    list->fontSize = 20;
    list->textLabel = value;
    // textLabel has to be set by now for the first value to show. onChange is still empty at this
    // point, so the status line does not announce a choice nobody made.
    list->SetValue("中文", false);
    list->onChange.Add([label = g.status](PopupList& p) {
        if (Label* s = label.Get()) s->SetText("chose " + p.value());
    });

    // A scroll view: a clipping panel with a grid of items; dragging an item scrolls.
    g.AddSprite(g.Object("Frame", card, {0, -38}), "button", 262, 176, palette::track, 1, Sprite::Type::Sliced);
    engine::GameObject* view = g.Object("ScrollView", card, {0, -38});
    auto* panel = view->AddComponent<Panel>();
    panel->SetDepth(5);
    panel->SetClipping(Panel::Clipping::Clip);
    // The window is 250 by 164 inside a 262 by 176 frame, which leaves a 6 unit rim of the frame
    // visible on every side of the clipped items.
    panel->SetBaseClipRegion({0, 0, 250, 164});
    auto* scroll = view->AddComponent<ScrollView>();
    scroll->movement = ScrollView::Movement::Vertical;
    // With the first cell on the grid's origin and cells 120 wide, the two columns centre on -60
    // and 60. The first row's buttons, 44 high around y = 56, then end at 78, just under the
    // window's top edge at 82.
    engine::GameObject* gridObject = g.Object("Grid", view, {-60, 56});
    auto* grid = gridObject->AddComponent<Grid>();
    grid->maxPerLine = 2;
    grid->cellWidth = 120;
    grid->cellHeight = 52;
    const Color colours[4] = {palette::orange, palette::blue, palette::pink, palette::green};
    // Twelve items at two per line make six rows of 52, or 312 in height. That is more than the
    // 164 the window shows, so there is something to scroll.
    for (int i = 0; i < 12; ++i) {
        std::string n = std::to_string(i + 1);
        Button* b = g.MakeButton(gridObject, "Item" + n, n, {0, 0}, 110, 44, colours[i % 4], 2);
        // Each button has its own hit area lying over the view, so each one also needs the
        // component that passes drags on to the scroll view.
        b->gameObject().AddComponent<DragScrollView>();
        b->onClick.Add(g.Reporter("tapped item " + n));
    }
    // The order matters from here on. The items were all created at {0, 0}, so they must be laid
    // out before the view resets to their position, and the small scroll has to come last or the
    // reset would undo it.
    grid->Reposition();
    scroll->ResetPosition();
    // Scrolled a little, so the clipping shows.
    scroll->MoveRelative({0, 30});
}

void BuildTweensCard(GalleryBuilder& g, engine::GameObject* cards) {
    engine::GameObject* card = g.Card(cards, "Tweens", "Tweens & animation", {kCol[2], kRow[1]});
    // Eight cells in two rows of four, 66 apart: index 5 is column 1 of the lower row, so it gives
    // (-33, -62). The captions use the same function with 44 taken off y.
    auto cell = [&](int i) { return glm::vec2(-99.0f + 66.0f * static_cast<float>(i % 4), i < 4 ? 42.0f : -62.0f); };
    const char* names[8] = {"position", "scale", "rotation", "alpha", "colour", "width", "height", "frames"};
    for (int i = 0; i < 8; ++i) g.Caption(card, std::string(names[i]) + "Caption", names[i], cell(i) - glm::vec2(0, 44), 13);

    engine::GameObject* pos = g.Object("Position", card, cell(0));
    g.AddSprite(pos, "dot", 26, 26, palette::blue, 3);
    auto* tp = pos->AddComponent<TweenPosition>();
    // The end points are positions within the card, not offsets, so the cell centre is added in.
    // For cell 0 at x = -99 the dot travels between -117 and -81.
    tp->from = {cell(0).x - 18, cell(0).y, 0};
    tp->to = {cell(0).x + 18, cell(0).y, 0};
    tp->style = Tweener::Style::PingPong;
    tp->method = Tweener::Method::EaseInOut;
    tp->SetDuration(0.9f);

    engine::GameObject* scale = g.Object("Scale", card, cell(1));
    g.AddSprite(scale, "star", 48, 48, palette::gold, 3);
    auto* ts = scale->AddComponent<TweenScale>();
    ts->from = glm::vec3(0.6f);
    ts->to = glm::vec3(1.1f);
    ts->style = Tweener::Style::PingPong;
    ts->SetDuration(0.7f);

    engine::GameObject* rot = g.Object("Rotation", card, cell(2));
    g.AddSprite(rot, "star", 46, 46, palette::pink, 3);
    auto* tr = rot->AddComponent<TweenRotation>();
    tr->from = {0, 0, 0};
    // A full turn ends in the pose it began with, so Loop can jump back to the start without a
    // visible break. PingPong would make the star turn back instead.
    tr->to = {0, 0, -360};
    tr->style = Tweener::Style::Loop;
    tr->SetDuration(2.0f);

    engine::GameObject* alpha = g.Object("Alpha", card, cell(3));
    g.AddSprite(alpha, "dot", 40, 40, palette::purple, 3);
    auto* ta = alpha->AddComponent<TweenAlpha>();
    ta->from = 1.0f;
    ta->to = 0.15f;
    ta->style = Tweener::Style::PingPong;
    ta->SetDuration(1.0f);

    engine::GameObject* colour = g.Object("Colour", card, cell(4));
    g.AddSprite(colour, "dot", 40, 40, palette::blue, 3);
    auto* tc = colour->AddComponent<TweenColor>();
    tc->from = palette::blue;
    tc->to = palette::pink;
    tc->style = Tweener::Style::PingPong;
    tc->SetDuration(1.2f);

    engine::GameObject* width = g.Object("Width", card, cell(5));
    g.AddSprite(width, "bar", 40, 18, palette::green, 3, Sprite::Type::Sliced);
    auto* tw = width->AddComponent<TweenWidth>();
    tw->from = 20;
    // At its widest the bar is 58, still inside the 66 between columns.
    tw->to = 58;
    tw->style = Tweener::Style::PingPong;
    tw->method = Tweener::Method::EaseInOut;
    tw->SetDuration(0.8f);

    // Once, bouncing; when it finishes it starts again after a pause.
    engine::GameObject* height = g.Object("Height", card, cell(6));
    Sprite* hs = g.AddSprite(height, "bar", 18, 40, palette::orange, 3, Sprite::Type::Sliced);
    // The bottom pivot makes the bar grow upward from a fixed base. The position is then set for
    // that base: y = -62 - 26 = -88, so the top moves between -70 and -32.
    hs->SetPivot(Pivot::Bottom);
    height->transform().SetLocalPosition({cell(6).x, cell(6).y - 26, 0});
    auto* th = height->AddComponent<TweenHeight>();
    th->from = 18;
    th->to = 56;
    th->method = Tweener::Method::BounceOut;
    th->delay = 0.4f;
    th->SetDuration(1.0f);
    // No looping style is set, so the tween does reach its end and can restart itself here. It
    // must be reset first, since a tween already at its end has nothing left to play forward. The
    // handle guards against the component being gone.
    th->onFinished.Add([t = engine::Handle<TweenHeight>(th)] {
        if (!t) return;
        t->ResetToBeginning();
        t->PlayForward();
    });

    engine::GameObject* face = g.Object("Frames", card, cell(7));
    g.AddSprite(face, "face_0", 56, 56, colors::white, 3);
    auto* anim = face->AddComponent<SpriteAnimation>();
    anim->SetNamePrefix("face_");
    // Ten frames a second shows each matching sprite for 0.1 seconds; the sprite starts on
    // "face_0", which has the prefix too.
    anim->framesPerSecond = 10;
    anim->snap = false;
}

void BuildMessageBox(GalleryBuilder& g, engine::GameObject* cards) {
    engine::GameObject* root = g.Object("MessageBox", cards, {kCol[3], kRow[1]});
    // The box has a panel of its own, and depth 20 places it above the scroll view's panel at 5.
    // The sprite depths below it can therefore start again from 0.
    root->AddComponent<Panel>()->SetDepth(20);
    g.AddSprite(g.Object("Dim", root), "card", 304, 300, {0.22f, 0.24f, 0.4f, 0.55f}, 0, Sprite::Type::Sliced);
    g.Caption(root, "Title", "Message box", {0, 118}, 22, colors::white)->SetFontStyle(FontStyle::Bold);
    engine::GameObject* box = g.Object("Box", root, {0, -12});
    g.AddSprite(box, "card", 276, 210, colors::white, 1, Sprite::Type::Sliced);
    g.Caption(box, "Content", "是否退出游戏", {0, 38}, 28, palette::ink)->SetDepth(3);
    // The tween is on the box, so its text and buttons scale with it while the dimmed backing and
    // the title stay still.
    auto* pop = box->AddComponent<TweenScale>();
    pop->from = glm::vec3(0.7f);
    pop->to = glm::vec3(1.0f);
    pop->method = Tweener::Method::EaseOut;
    pop->SetDuration(0.3f);
    engine::Handle<TweenScale> popIn(pop);
    // Builds a click callback for one answer. Everything is captured by value, so it stays valid
    // after this function returns. The answer is written before the box is checked, so it is
    // reported even when there is no tween left to replay. A click does not close the box; it runs
    // the pop-in again from 0.7.
    auto replay = [popIn](std::string text, engine::Handle<Label> status) {
        return [popIn, text, status] {
            if (Label* s = status.Get()) s->SetText(text);
            if (!popIn) return;
            popIn->ResetToBeginning();
            popIn->PlayForward();
        };
    };
    g.MakeButton(box, "Yes", "是", {-64, -46}, 112, 54, palette::green)->onClick.Add(replay("chose 是", g.status));
    g.MakeButton(box, "No", "不", {64, -46}, 112, 54, palette::orange)->onClick.Add(replay("chose 不", g.status));
}

}  // namespace toolkit
