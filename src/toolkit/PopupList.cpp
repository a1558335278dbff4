/*
 * Keeps a chosen text and builds a temporary object tree to pick another one. Show() puts that
 * tree under the topmost ancestor, with its own panel, a screen-wide blocker and one clickable row
 * per item; the handle to its top object is also the open/closed state. Row and blocker callbacks
 * reach back through a handle to this component, and they end in Close(), followed by SetValue()
 * when a row was clicked. The tree is built anew on each opening, so changes to the items or
 * colours show up the next time.
 */
#include "toolkit/PopupList.h"

#include <algorithm>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "toolkit/Atlas.h"
#include "toolkit/EventListener.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Sprite.h"
#include "toolkit/TemplateFields.h"
#include "toolkit/UISystem.h"

namespace toolkit {

PopupList::PopupList() { WantHooks(0); }

// The label is updated before onChange is raised, so listeners see both the new value and the new
// text. Setting the current value again does nothing.
void PopupList::SetValue(std::string v, bool notify) {
    if (v == value_) return;
    value_ = std::move(v);
    if (Label* l = textLabel.Get()) l->SetText(value_);
    if (notify) onChange.Invoke(*this);
}

// With duplicate texts this is the first match.
int PopupList::index() const {
    auto it = std::find(items.begin(), items.end(), value_);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void PopupList::OnClick() {
    if (isOpen())
        Close();
    else
        Show();
}

// The list hangs under the topmost ancestor rather than under this object, so it has to be closed
// explicitly when this component goes away.
void PopupList::OnDisable() { Close(); }
void PopupList::OnDestroy() { Close(); }

// May be called when nothing is open; the handle is reset at once so that isOpen() is false from
// here on.
void PopupList::Close() {
    if (engine::GameObject* d = drop_.Get()) d->world().Destroy(d);
    drop_.Reset();
}

Sprite* PopupList::AddSprite(engine::GameObject& go, const std::string& name, const Color& c, int depth) {
    auto* s = go.AddComponent<Sprite>();
    s->SetAtlas(atlas);
    s->SetSpriteName(name);
    // A sprite with a border is drawn sliced, so its edges keep their size when it is stretched
    // over the list. Without an atlas or a matching name the type stays at its default.
    if (atlas && atlas->HasSprite(name)) {
        const AtlasSprite* as = atlas->GetSprite(name);
        if (as && as->hasBorder()) s->SetType(Sprite::Type::Sliced);
    }
    s->SetColor(c);
    s->SetDepth(depth);
    return s;
}

void PopupList::Show() {
    if (isOpen() || items.empty()) return;
    Widget* own = gameObject().GetComponent<Widget>();
    engine::GameObject* top = &gameObject();
    while (top->parent()) top = top->parent();
    engine::World& world = gameObject().world();

    // The list draws above every panel there is.
    int depth = 0;
    // Panels at depths 3 and 10 put the list at 11. The search starts from 0, so negative depths
    // alone still give 1.
    for (Panel* p : UISystem::Get().panels()) depth = std::max(depth, p->depth());
    engine::GameObject* drop = world.CreateGameObject("PopupList:" + gameObject().name(), top);
    drop->SetLayer(gameObject().layer());
    drop->AddComponent<Panel>()->SetDepth(depth + 1);
    drop_ = drop;

    // The callbacks below hold this handle instead of a bare pointer and test it before use,
    // because the component may be gone when they run.
    engine::Handle<PopupList> self(this);
    // A press outside the options closes the list.
    engine::GameObject* blocker = world.CreateGameObject("Blocker", drop);
    blocker->SetLayer(drop->layer());
    auto* bw = blocker->AddComponent<Widget>();
    // Depths inside the list: blocker 0, background 1, highlight 2, labels 3. The blocker has to
    // stay lowest, or it would cover the rows.
    bw->SetDepth(0);
    blocker->AddComponent<engine::BoxCollider>();
    bw->AnchorToScreen(0, 0, 0, 0);
    bw->ResizeCollider();
    EventListener::Get(blocker)->onPress.Add([self](engine::GameObject*, bool down) {
        if (self && down) self->Close();
    });

    // Measure the options to size the list.
    const int itemHeight = fontSize + static_cast<int>(padding.y * 2);
    // The list is at least as wide as the widget, or 200 without one, and grows to the widest
    // label plus padding on both sides: a label of 230 with padding.x 12 needs 254.
    int width = own ? own->width() : 200;
    std::vector<Label*> labels;
    engine::GameObject* box = world.CreateGameObject("Options", drop);
    box->SetLayer(drop->layer());
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::GameObject* row = world.CreateGameObject(std::to_string(i), box);
        row->SetLayer(drop->layer());
        auto* label = row->AddComponent<Label>();
        label->SetFont(font);
        label->SetFontSize(fontSize);
        label->SetText(items[i]);
        label->SetColor(textColor);
        label->SetPivot(Pivot::Left);
        label->SetDepth(3);
        label->ProcessText();
        width = std::max(width, label->width() + static_cast<int>(padding.x * 2));
        labels.push_back(label);
    }
    // Half of the extra padding.y goes above the first row and half below the last. With font size
    // 24 and padding.y 8 a row is 40 tall, and three items make 128.
    const int height = itemHeight * static_cast<int>(items.size()) + static_cast<int>(padding.y);

    // Place the box below the widget, or above when there is no room below.
    glm::vec3 bottomLeft = own ? own->worldCorners()[0] : transform().position();
    glm::vec3 topLeft = own ? own->worldCorners()[1] : transform().position();
    bool below = position != Position::Above;
    std::array<glm::vec3, 4> screen;
    // Below wins if the list fits there, and also if it fits on neither side. On a screen from
    // -360 to 360, a widget from -300 to -260 with a list of 128 would reach -428, while above it
    // ends at -132, so it opens above.
    if (position == Position::Auto && UISystem::Get().ScreenCorners(gameObject(), screen))
        below = bottomLeft.y - static_cast<float>(height) >= screen[0].y || topLeft.y + height > screen[1].y;
    glm::vec3 origin = below ? bottomLeft - glm::vec3(0, static_cast<float>(height), 0) : topLeft;
    // The origin is the bottom-left corner of the list; rows and highlight are placed from there,
    // with y running up.
    box->transform().SetPosition(origin);

    Sprite* bg = AddSprite(*box, backgroundSprite, backgroundColor, 1);
    bg->SetPivot(Pivot::BottomLeft);
    bg->SetDimensions(width, height);
    bg->transform().SetLocalPosition({0, 0, 0});

    engine::GameObject* hl = world.CreateGameObject("Highlight", box);
    hl->SetLayer(drop->layer());
    Sprite* highlight = AddSprite(*hl, highlightSprite, highlightColor, 2);
    highlight->SetPivot(Pivot::BottomLeft);
    // Narrower than the list by padding.x, which leaves half of it free on each side.
    highlight->SetDimensions(width - static_cast<int>(padding.x), itemHeight);
    engine::Handle<engine::GameObject> hlHandle(hl);

    for (std::size_t i = 0; i < labels.size(); ++i) {
        Label* label = labels[i];
        engine::GameObject& row = label->gameObject();
        // Centre of row i, counted down from the top. In the list of 128 above, the rows lie at
        // 104, 64 and 24.
        const float y = static_cast<float>(height) - padding.y * 0.5f - itemHeight * (static_cast<float>(i) + 0.5f);
        row.transform().SetLocalPosition({padding.x, y, 0});
        // The row takes clicks over the whole width of the list.
        auto* box2 = row.AddComponent<engine::BoxCollider>();
        // Otherwise the label could shrink the collider back to its text.
        label->autoResizeBoxCollider = false;
        // The row starts padding.x inside the list, so the centre shifts back by that much. At
        // width 200 and padding 12 it is 88, and the collider covers 0..200 of the list.
        box2->center = {static_cast<float>(width) * 0.5f - padding.x, 0, 0};
        box2->size = {static_cast<float>(width), static_cast<float>(itemHeight), 1};
        const glm::vec3 rowPos{padding.x * 0.5f, y - itemHeight * 0.5f, 0};
        // With duplicate texts each match moves the highlight, so it ends on the last one.
        if (items[i] == value_) hl->transform().SetLocalPosition(rowPos);
        auto* events = EventListener::Get(&row);
        events->onHover.Add([hlHandle, rowPos](engine::GameObject*, bool over) {
            if (over && hlHandle) hlHandle->transform().SetLocalPosition(rowPos);
        });
        // A press moves the highlight as well, which covers touch input that never hovers.
        events->onPress.Add([hlHandle, rowPos](engine::GameObject*, bool down) {
            if (down && hlHandle) hlHandle->transform().SetLocalPosition(rowPos);
        });
        // The callback keeps its own copy of the text, so editing the items while the list is open
        // can't change what a row selects.
        std::string text = items[i];
        events->onClick.Add([self, text](engine::GameObject*) {
            if (!self) return;
            // Closing comes first, so onChange listeners find the list closed and may open it
            // again.
            self->Close();
            self->SetValue(text);
        });
    }
    // No row holds the value, so there is nothing to mark.
    if (index() < 0) hl->SetActive(false);
}

void PopupList::BindTemplateFields(PopupList& p, TemplateFields& f) {
    f.Read("items", p.items);
    f.ReadAsset("atlas", p.atlas);
    f.Read("backgroundSprite", p.backgroundSprite);
    f.Read("highlightSprite", p.highlightSprite);
    f.ReadAsset("font", p.font);
    f.Read("fontSize", p.fontSize);
    f.Read("textColor", p.textColor);
    f.Read("backgroundColor", p.backgroundColor);
    f.Read("highlightColor", p.highlightColor);
    f.Read("position", p.position, {{"Auto", PopupList::Position::Auto}, {"Above", PopupList::Position::Above},
                                    {"Below", PopupList::Position::Below}});
    f.Read("padding", p.padding);
    f.ReadRef("textLabel", p.textLabel);
    std::string value;
    // Loading a template sets the value without raising onChange.
    if (f.Read("value", value)) p.SetValue(value, false);
}

}  // namespace toolkit
