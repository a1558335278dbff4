// The gallery's first row: sprites, buttons and toggles, sliders, labels.
#include <cmath>
#include <cstdio>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "toolkit/Button.h"
#include "toolkit/Slider.h"
#include "toolkit/Toggle.h"
#include "toolkit/gallery/GalleryBuilder.h"

namespace toolkit {
namespace {
// Card centres are spaced 310 apart in both directions: the columns run -465, -155, 155, 465, and
// the rows are at 140 and -170. Each builder in this file takes its own column and kRow[0], so
// moving a card means changing one index.
constexpr float kCol[4] = {-465, -155, 155, 465};
constexpr float kRow[2] = {140, -170};
}  // namespace

// Each filled sprite is laid over a second sprite with the same art, size and position in the pale
// track colour, one depth lower. The part the fill leaves out then shows as an empty track. If you
// move or resize one of a pair, do the same to the other.
void BuildSpritesCard(GalleryBuilder& g, engine::GameObject* cards) {
    engine::GameObject* card = g.Card(cards, "Sprites", "Sprites", {kCol[0], kRow[0]});
    g.AddSprite(g.Object("Simple", card, {-95, 52}), "star", 64, 64, palette::gold, 2);
    g.AddSprite(g.Object("Sliced", card, {12, 52}), "button", 124, 64, palette::blue, 2, Sprite::Type::Sliced);
    g.AddSprite(g.Object("Flipped", card, {108, 52}), "face_2", 64, 64, colors::white, 2)
        ->SetFlip(Sprite::Flip::Horizontally);
    g.Caption(card, "SimpleCaption", "simple", {-95, 6});
    g.Caption(card, "SlicedCaption", "sliced", {12, 6});
    g.Caption(card, "FlippedCaption", "flipped", {108, 6});

    // A filled sprite is drawn at its own size, so its rounded ends stay round.
    g.AddSprite(g.Object("Track", card, {-70, -52}), "meter_small", 118, 24, palette::track, 2);
    Sprite* h = g.AddSprite(g.Object("FilledHorizontal", card, {-70, -52}), "meter_small", 118, 24, palette::orange, 3,
                            Sprite::Type::Filled);
    // The captions are fixed text, so "filled 60%" has to be edited by hand with this amount. At
    // 0.6, about 71 of the 118 units are covered.
    h->SetFillAmount(0.6f);
    g.AddSprite(g.Object("StarTrack", card, {30, -52}), "star", 56, 56, palette::track, 2);
    Sprite* v = g.AddSprite(g.Object("FilledVertical", card, {30, -52}), "star", 56, 56, palette::pink, 3,
                            Sprite::Type::Filled);
    v->SetFillDirection(Sprite::FillDirection::Vertical);
    v->SetFillAmount(0.55f);
    g.AddSprite(g.Object("RadialTrack", card, {108, -52}), "dot", 56, 56, palette::track, 2);
    Sprite* r = g.AddSprite(g.Object("FilledRadial", card, {108, -52}), "dot", 56, 56, palette::green, 3,
                            Sprite::Type::Filled);
    r->SetFillDirection(Sprite::FillDirection::Radial360);
    r->SetFillAmount(0.7f);
    g.Caption(card, "HorizontalCaption", "filled 60%", {-70, -98});
    g.Caption(card, "VerticalCaption", "vertical", {30, -98});
    g.Caption(card, "RadialCaption", "radial", {108, -98});
}

void BuildButtonsCard(GalleryBuilder& g, engine::GameObject* cards) {
    engine::GameObject* card = g.Card(cards, "Buttons", "Buttons & toggles", {kCol[1], kRow[0]});
    g.MakeButton(card, "Play", "Play", {-68, 64}, 126, 56, palette::orange)->onClick.Add(g.Reporter("tapped Play"));
    g.MakeButton(card, "Start", "开始", {68, 64}, 126, 56, palette::green)->onClick.Add(g.Reporter("tapped 开始"));
    Button* locked = g.MakeButton(card, "Locked", "Locked", {0, 4}, 262, 46, palette::purple);
    // This button gets no onClick callback, unlike the two above it; it is here to show the
    // disabled look.
    locked->SetInteractable(false);

    // Check boxes: a box, a check mark that fades in, a caption; the whole row takes the click.
    const char* names[2] = {"Sound", "Music"};
    // The rows start at x = -128 and x = 8. Each is 118 wide, so they span -128 to -10 and 8 to
    // 126, leaving a gap of 18 between the two click areas.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* row = g.Object(names[i], card);
        auto* area = row->AddComponent<Widget>();
        // With the pivot on the left, the row's origin is its left edge, and the children's x
        // values (18 for the box, 44 for the text) count from there. Pivot and size are set before
        // ResizeCollider, so the collider is fitted to the final area.
        area->SetPivot(Pivot::Left);
        area->SetDimensions(118, 40);
        row->transform().SetLocalPosition({-128.0f + 136.0f * static_cast<float>(i), -54, 0});
        row->AddComponent<engine::BoxCollider>();
        area->ResizeCollider();
        g.AddSprite(g.Object("Box", row, {18, 0}), "box", 34, 34, colors::white, 3, Sprite::Type::Sliced);
        Sprite* check = g.AddSprite(g.Object("Check", row, {19, 1}), "check", 30, 30, palette::green, 4);
        Label* l = g.Caption(row, "Label", names[i], {44, 0}, 18, palette::ink);
        // A left pivot makes the text start at x = 44 whatever its length. The box, 34 wide around
        // 18, ends at 35, so there is a gap of 9.
        l->SetPivot(Pivot::Left);
        auto* t = row->AddComponent<Toggle>();
        t->activeSprite = check;
        // Sound starts on and Music off. activeSprite is assigned first so that the check mark can
        // follow this state, and onChange is filled afterwards, so the starting state never
        // reaches the status line.
        t->Set(i == 0, false);
        // The callback outlives both this function and the loop, so it keeps a handle and its own
        // copy of the name and captures nothing by reference. Get() is tested on each change
        // because the status label may be gone by then.
        t->onChange.Add([label = g.status, name = std::string(names[i])](Toggle& tg) {
            if (Label* s = label.Get()) s->SetText(name + (tg.value() ? " on" : " off"));
        });
    }

    // A radio group: one of three is on.
    const char* langs[3] = {"中文", "粵語", "EN"};
    // The pills sit at x = -88, 0 and 88. At 82 wide they leave 6 between neighbours.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* pill = g.Object(std::string("Lang") + std::to_string(i), card,
                                            {-88.0f + 88.0f * static_cast<float>(i), -106});
        g.AddSprite(pill, "button", 82, 40, palette::track, 3, Sprite::Type::Sliced);
        pill->AddComponent<engine::BoxCollider>();
        pill->GetComponent<Sprite>()->ResizeCollider();
        Sprite* on = g.AddSprite(g.Object("On", pill), "button", 82, 40, palette::blue, 4, Sprite::Type::Sliced);
        // Depth 6 keeps the text above both the pill at 3 and the blue "On" sprite at 4, so it
        // stays readable in either state.
        g.Caption(pill, "Label", langs[i], {0, 2}, 18, palette::ink)->SetDepth(6);
        auto* t = pill->AddComponent<Toggle>();
        // The shared non-zero group number ties the three toggles together; the check boxes above
        // leave the field alone and stay independent. Another radio group on screen would need a
        // different number.
        t->group = 1;
        t->activeSprite = on;
        t->Set(i == 0, false);
        t->onChange.Add([label = g.status, name = std::string(langs[i])](Toggle& tg) {
            // Choosing a language changes two toggles, the new one and the old one. Testing
            // value() lets just the one that is now on write, so the message cannot depend on
            // which callback runs last.
            if (Label* s = label.Get(); s && tg.value()) s->SetText("language " + name);
        });
    }
}

namespace {
// A slider: track, fill and knob; the root takes presses and drags.
Slider* MakeSlider(GalleryBuilder& g, engine::GameObject* parent, const std::string& name, glm::vec2 pos, int steps,
                   float value) {
    engine::GameObject* go = g.Object(name, parent, pos);
    auto* area = go->AddComponent<Widget>();
    // The press area is larger than the 236 by 18 track: 10 extra at each end and 13 above and
    // below, which makes the thin bar easier to hit.
    area->SetDimensions(256, 44);
    go->AddComponent<engine::BoxCollider>();
    area->ResizeCollider();
    g.AddSprite(g.Object("Track", go), "bar", 236, 18, palette::track, 2, Sprite::Type::Sliced);
    Sprite* fill = g.AddSprite(g.Object("Fill", go), "bar", 236, 18, palette::blue, 3, Sprite::Type::Sliced);
    // Dots mark the inner steps and leave out both ends. With steps = 5, i runs 1 to 3 and x is
    // -59, 0 and 59. With steps = 0 the condition fails at once, so a continuous slider gets no
    // dots; steps = 1 also skips the body, so the division by steps - 1 never sees zero.
    for (int i = 1; i + 1 < steps; ++i) {
        float x = -118 + 236.0f * static_cast<float>(i) / static_cast<float>(steps - 1);
        g.AddSprite(g.Object("Step" + std::to_string(i), go, {x, 0}), "dot", 8, 8, colors::white, 4);
    }
    engine::GameObject* knob = g.Object("Thumb", go);
    g.AddSprite(knob, "knob", 40, 40, colors::white, 5);
    // A knob centred on the track's end at 118 reaches 138, past the root area's edge at 128, so
    // it carries a collider of its own.
    knob->AddComponent<engine::BoxCollider>();
    knob->GetComponent<Sprite>()->ResizeCollider();
    auto* s = go->AddComponent<Slider>();
    // The fill, knob and step count are assigned before the value, and ForceUpdate comes last,
    // when everything it has to place is known.
    s->foregroundWidget = fill;
    s->thumb = knob;
    s->numberOfSteps = steps;
    s->SetValue(value, false);
    s->ForceUpdate();
    return s;
}
}  // namespace

void BuildSlidersCard(GalleryBuilder& g, engine::GameObject* cards) {
    engine::GameObject* card = g.Card(cards, "Sliders", "Sliders & progress", {kCol[2], kRow[0]});
    // MakeSlider sets the value before the callback below is attached, so this first text is not
    // computed. Keep it in step with the 0.6f passed on the next line.
    Label* volume = g.Caption(card, "VolumeCaption", "volume 60%", {0, 88});
    Slider* s = MakeSlider(g, card, "Volume", {0, 60}, 0, 0.6f);
    s->onChange.Add([label = engine::Handle<Label>(volume)](ProgressBar& b) {
        char text[32];
        // Rounding avoids the cut-off a plain cast would give: 0.576 becomes 57.6 and shows as
        // 58%, not 57%.
        std::snprintf(text, sizeof text, "volume %d%%", static_cast<int>(std::lround(b.value() * 100)));
        if (Label* l = label.Get()) l->SetText(text);
    });
    g.Caption(card, "StepsCaption", "5 steps", {0, 28});
    // Five steps put the stops at 0, 0.25, 0.5, 0.75 and 1, so 0.5 starts the knob exactly on the
    // middle dot.
    MakeSlider(g, card, "Steps", {0, 2}, 5, 0.5f);

    g.Caption(card, "ProgressCaption", "progress 35%", {0, -34});
    engine::GameObject* bar = g.Object("Progress", card, {0, -58});
    g.AddSprite(g.Object("Track", bar), "bar", 236, 22, palette::track, 2, Sprite::Type::Sliced);
    Sprite* fg = g.AddSprite(g.Object("Fill", bar), "bar", 236, 22, palette::green, 3, Sprite::Type::Sliced);
    // A bare ProgressBar displays a value without taking input: the object has no collider and no
    // knob. The caption's 35% is fixed text that mirrors the value set here.
    auto* p = bar->AddComponent<ProgressBar>();
    p->foregroundWidget = fg;
    p->SetValue(0.35f, false);
    p->ForceUpdate();

    engine::GameObject* bar2 = g.Object("Filled", card, {0, -104});
    g.AddSprite(g.Object("Track", bar2), "meter", 236, 24, palette::track, 2);
    // The foreground is a Filled sprite here and a Sliced one in the bar above; both are handed
    // over through the same foregroundWidget field.
    Sprite* fg2 = g.AddSprite(g.Object("Fill", bar2), "meter", 236, 24, palette::orange, 3, Sprite::Type::Filled);
    auto* p2 = bar2->AddComponent<ProgressBar>();
    p2->foregroundWidget = fg2;
    p2->SetValue(0.8f, false);
    p2->ForceUpdate();
    g.Caption(bar2, "Percent", "80%", {0, 1}, 15, colors::white)->SetDepth(6);
}

void BuildLabelsCard(GalleryBuilder& g, engine::GameObject* cards) {
    engine::GameObject* card = g.Card(cards, "Labels", "Labels", {kCol[3], kRow[0]});
    g.AddSprite(g.Object("Box", card, {0, 62}), "button", 262, 84, palette::track, 1, Sprite::Type::Sliced);
    const char* texts[3] = {"Left", "Centre", "Right"};
    const Label::Alignment aligns[3] = {Label::Alignment::Left, Label::Alignment::Center, Label::Alignment::Right};
    // The lines sit at y = 86, 62 and 38. All three labels share one centre and one width of 236,
    // so alignment alone decides where the text falls inside the 262 wide box.
    for (int i = 0; i < 3; ++i) {
        Label* l = g.Caption(card, texts[i], texts[i], {0, 86.0f - 24.0f * static_cast<float>(i)}, 18, palette::ink);
        // ResizeHeight holds the width and lets the height follow the text, so the mode is chosen
        // before the width is given.
        l->SetOverflow(Label::Overflow::ResizeHeight);
        l->SetWidth(236);
        l->SetAlignment(aligns[i]);
    }
    Label* para = g.Caption(card, "Wrapped",
                            "Labels wrap at their width and stay crisp at any window size; 长句子也会自动换行。",
                            {0, -22}, 16, palette::soft);
    para->SetOverflow(Label::Overflow::ResizeHeight);
    para->SetWidth(256);
    para->SetAlignment(Label::Alignment::Center);
    Label* outline = g.Caption(card, "Outline", "小朋友，一起数一数！", {0, -80}, 26, colors::white);
    outline->SetEffect(Label::Effect::Outline);
    outline->SetEffectColor(palette::orange);
    outline->SetEffectDistance({2, 2});
    Label* shadow = g.Caption(card, "Shadow", "Shadow 投影", {0, -118}, 20, palette::blue);
    shadow->SetEffect(Label::Effect::Shadow);
    shadow->SetEffectColor({0.2f, 0.25f, 0.5f, 0.35f});
    shadow->SetEffectDistance({2, 2});
}

}  // namespace toolkit
