// The toolkit's component types for object templates, with their fields.
#include <cmath>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "toolkit/Anchor.h"
#include "toolkit/Atlas.h"
#include "toolkit/Button.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/Concealed.h"
#include "toolkit/DragScrollView.h"
#include "toolkit/EventListener.h"
#include "toolkit/Grid.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/PopupList.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/ScrollView.h"
#include "toolkit/Slider.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/TemplateFields.h"
#include "toolkit/Texture.h"
#include "toolkit/Toggle.h"
#include "toolkit/Tweens.h"
#include "toolkit/UICamera.h"
#include "toolkit/UIRoot.h"

namespace toolkit {
namespace {
using R = ComponentRegistry;

const std::initializer_list<std::pair<const char*, Pivot>> kPivots = {
    {"TopLeft", Pivot::TopLeft}, {"Top", Pivot::Top},       {"TopRight", Pivot::TopRight},
    {"Left", Pivot::Left},       {"Center", Pivot::Center}, {"Right", Pivot::Right},
    {"BottomLeft", Pivot::BottomLeft}, {"Bottom", Pivot::Bottom}, {"BottomRight", Pivot::BottomRight}};

// {"target": {"ref": "path"}, "relative": 0, "absolute": 10}, or "screen": true instead of a target.
void ReadAnchor(TemplateFields& f, const char* key, AnchorPoint& out) {
    const auto* v = f.Find(key);
    if (!v) return;
    if (!v->is_object()) {
        f.Error(std::string("field '") + key + "' should be an anchor object; ignored");
        return;
    }
    AnchorPoint a;
    if (auto s = v->find("screen"); s != v->end() && s->is_boolean()) a.toScreen = s->get<bool>();
    auto number = [&](const char* name, float& out) {
        auto it = v->find(name);
        if (it == v->end()) return;
        double d = it->is_number() ? it->get<double>() : NAN;
        if (std::isfinite(d) && std::abs(d) <= 1e7)
            out = static_cast<float>(d);
        else
            f.Error(std::string("field '") + key + "': '" + name + "' should be a number; ignored");
    };
    number("relative", a.relative);
    number("absolute", a.absolute);
    if (auto t = v->find("target"); t != v->end()) a.target = f.RefValue<engine::GameObject>(key, *t);
    out = a;
}

void BindWidget(Widget& w, TemplateFields& f) {
    int width = w.width(), height = w.height();
    bool sized = f.Read("width", width);
    sized = f.Read("height", height) || sized;
    if (sized) w.SetDimensions(width, height);
    Pivot p = w.pivot();
    if (f.Read("pivot", p, kPivots)) w.SetPivot(p);
    int depth = w.depth();
    if (f.Read("depth", depth)) w.SetDepth(depth);
    Color c = w.color();
    if (f.Read("color", c)) w.SetColor(c);
    float alpha = w.alpha();
    if (f.Read("alpha", alpha)) w.SetAlpha(alpha);
    f.Read("autoResizeBoxCollider", w.autoResizeBoxCollider);
    glm::vec4 region = w.drawRegion();
    if (f.Read("drawRegion", region)) w.SetDrawRegion(region);
    ReadAnchor(f, "leftAnchor", w.leftAnchor);
    ReadAnchor(f, "bottomAnchor", w.bottomAnchor);
    ReadAnchor(f, "rightAnchor", w.rightAnchor);
    ReadAnchor(f, "topAnchor", w.topAnchor);
}

void BindTweener(Tweener& t, TemplateFields& f) {
    f.Read("method", t.method,
           {{"Linear", Tweener::Method::Linear}, {"EaseIn", Tweener::Method::EaseIn},
            {"EaseOut", Tweener::Method::EaseOut}, {"EaseInOut", Tweener::Method::EaseInOut},
            {"BounceIn", Tweener::Method::BounceIn}, {"BounceOut", Tweener::Method::BounceOut}});
    f.Read("style", t.style,
           {{"Once", Tweener::Style::Once}, {"Loop", Tweener::Style::Loop}, {"PingPong", Tweener::Style::PingPong}});
    float d = t.duration();
    if (f.Read("duration", d)) t.SetDuration(d);
    f.Read("delay", t.delay);
    f.Read("ignoreTimeScale", t.ignoreTimeScale);
    f.Read("tweenGroup", t.tweenGroup);
}

// Every tween reads its start and end values the same way.
template <class T>
void BindFromTo(T& t, TemplateFields& f) {
    BindTweener(t, f);
    f.Read("from", t.from);
    f.Read("to", t.to);
}

void BindProgressBar(ProgressBar& b, TemplateFields& f) {
    f.ReadRef("foreground", b.foregroundWidget);
    f.ReadRef("background", b.backgroundWidget);
    f.ReadRef("thumb", b.thumb);
    f.Read("fillDirection", b.fillDirection,
           {{"LeftToRight", ProgressBar::FillDirection::LeftToRight},
            {"RightToLeft", ProgressBar::FillDirection::RightToLeft},
            {"BottomToTop", ProgressBar::FillDirection::BottomToTop},
            {"TopToBottom", ProgressBar::FillDirection::TopToBottom}});
    f.Read("numberOfSteps", b.numberOfSteps);
    float v = b.value();
    if (f.Read("value", v)) b.SetValue(v, false);
}
}  // namespace

void RegisterToolkitComponents() {
    R::Register<engine::BoxCollider>("BoxCollider", [](engine::BoxCollider& c, TemplateFields& f) {
        f.Read("center", c.center);
        f.Read("size", c.size);
    });
    R::Register<engine::Camera>("Camera", [](engine::Camera& c, TemplateFields& f) {
        f.Read("orthographicSize", c.orthographicSize);
        f.Read("depth", c.depth);
        int mask = static_cast<int>(c.cullingMask);
        if (f.Read("cullingMask", mask)) c.cullingMask = static_cast<unsigned>(mask);
    });
    R::Register<UIRoot>("UIRoot", [](UIRoot& r, TemplateFields& f) {
        f.Read("manualWidth", r.manualWidth);
        f.Read("manualHeight", r.manualHeight);
        f.Read("scaling", r.scaling,
               {{"FitHeight", UIRoot::Scaling::FitHeight}, {"FitWidth", UIRoot::Scaling::FitWidth},
                {"FitBoth", UIRoot::Scaling::FitBoth}});
    });
    R::Register<UICamera>("UICamera", [](UICamera& c, TemplateFields& f) {
        int mask = static_cast<int>(c.eventReceiverMask);
        if (f.Read("eventReceiverMask", mask)) c.eventReceiverMask = static_cast<unsigned>(mask);
        f.Read("mouseDragThreshold", c.mouseDragThreshold);
        f.Read("touchDragThreshold", c.touchDragThreshold);
    });
    R::Register<Panel>("Panel", [](Panel& p, TemplateFields& f) {
        int depth = p.depth();
        if (f.Read("depth", depth)) p.SetDepth(depth);
        float alpha = p.alpha();
        if (f.Read("alpha", alpha)) p.SetAlpha(alpha);
        Panel::Clipping clip = p.clipping();
        if (f.Read("clipping", clip, {{"None", Panel::Clipping::None}, {"Clip", Panel::Clipping::Clip},
                                      {"SoftClip", Panel::Clipping::SoftClip}}))
            p.SetClipping(clip);
        glm::vec4 region = p.baseClipRegion();
        if (f.Read("clipRegion", region)) p.SetBaseClipRegion(region);
        glm::vec2 offset = p.clipOffset();
        if (f.Read("clipOffset", offset)) p.SetClipOffset(offset);
        f.Read("clipSoftness", p.clipSoftness);
    });
    R::Register<Widget>("Widget", BindWidget);
    R::Register<Sprite>(
        "Sprite",
        [](Sprite& s, TemplateFields& f) {
            std::shared_ptr<Atlas> atlas;
            if (f.ReadAsset("atlas", atlas)) s.SetAtlas(atlas);
            std::string name;
            if (f.Read("sprite", name)) s.SetSpriteName(name);
            Sprite::Type type = s.type();
            if (f.Read("type", type, {{"Simple", Sprite::Type::Simple}, {"Sliced", Sprite::Type::Sliced},
                                      {"Filled", Sprite::Type::Filled}}))
                s.SetType(type);
            Sprite::FillDirection dir = s.fillDirection();
            if (f.Read("fillDirection", dir,
                       {{"Horizontal", Sprite::FillDirection::Horizontal},
                        {"Vertical", Sprite::FillDirection::Vertical},
                        {"Radial360", Sprite::FillDirection::Radial360}}))
                s.SetFillDirection(dir);
            float amount = s.fillAmount();
            if (f.Read("fillAmount", amount)) s.SetFillAmount(amount);
            bool invert = s.invert();
            if (f.Read("invert", invert)) s.SetInvert(invert);
            Sprite::Flip flip = s.flip();
            if (f.Read("flip", flip, {{"Nothing", Sprite::Flip::Nothing}, {"Horizontally", Sprite::Flip::Horizontally},
                                      {"Vertically", Sprite::Flip::Vertically}, {"Both", Sprite::Flip::Both}}))
                s.SetFlip(flip);
            bool center = s.fillCenter();
            if (f.Read("fillCenter", center)) s.SetFillCenter(center);
        },
        "Widget");
    R::Register<Label>(
        "Label",
        [](Label& l, TemplateFields& f) {
            std::string text;
            if (f.Read("text", text)) l.SetText(text);
            int size = l.fontSize();
            if (f.Read("fontSize", size)) l.SetFontSize(size);
            std::shared_ptr<Font> font;
            if (f.ReadAsset("font", font)) l.SetFont(font);
            FontStyle style = l.fontStyle();
            if (f.Read("fontStyle", style, {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold},
                                            {"Italic", FontStyle::Italic}, {"BoldItalic", FontStyle::BoldItalic}}))
                l.SetFontStyle(style);
            Label::Overflow overflow = l.overflow();
            if (f.Read("overflow", overflow,
                       {{"ShrinkContent", Label::Overflow::ShrinkContent},
                        {"ClampContent", Label::Overflow::ClampContent},
                        {"ResizeFreely", Label::Overflow::ResizeFreely},
                        {"ResizeHeight", Label::Overflow::ResizeHeight}}))
                l.SetOverflow(overflow);
            Label::Alignment align = l.alignment();
            if (f.Read("alignment", align, {{"Automatic", Label::Alignment::Automatic}, {"Left", Label::Alignment::Left},
                                            {"Center", Label::Alignment::Center}, {"Right", Label::Alignment::Right}}))
                l.SetAlignment(align);
            Label::Effect effect = l.effect();
            if (f.Read("effect", effect, {{"None", Label::Effect::None}, {"Shadow", Label::Effect::Shadow},
                                          {"Outline", Label::Effect::Outline}}))
                l.SetEffect(effect);
            Color ec = l.effectColor();
            if (f.Read("effectColor", ec)) l.SetEffectColor(ec);
            glm::vec2 ed = l.effectDistance();
            if (f.Read("effectDistance", ed)) l.SetEffectDistance(ed);
            int spacing = l.spacingY();
            if (f.Read("spacingY", spacing)) l.SetSpacingY(spacing);
            int lines = l.maxLineCount();
            if (f.Read("maxLineCount", lines)) l.SetMaxLineCount(lines);
        },
        "Widget");
    R::Register<Texture>(
        "Texture",
        [](Texture& t, TemplateFields& f) {
            std::shared_ptr<engine::Texture> tex;
            if (f.ReadAsset("texture", tex)) t.SetMainTexture(tex);
            glm::vec4 uv = t.uvRect();
            if (f.Read("uvRect", uv)) t.SetUvRect(uv);
            bool grey = t.grey();
            if (f.Read("grey", grey)) t.SetGrey(grey);
            f.Read("flipX", t.flipX);
            f.Read("flipY", t.flipY);
        },
        "Widget");
    R::Register<Button>("Button", [](Button& b, TemplateFields& f) {
        f.ReadRef("tweenTarget", b.tweenTarget);
        f.Read("hover", b.hover);
        f.Read("pressed", b.pressed);
        f.Read("disabledColor", b.disabledColor);
        f.Read("duration", b.duration);
        f.Read("hoverSprite", b.hoverSprite);
        f.Read("pressedSprite", b.pressedSprite);
        f.Read("disabledSprite", b.disabledSprite);
        f.Read("pressedScale", b.pressedScale);
        f.Read("hoverScale", b.hoverScale);
        bool on = true;
        if (f.Read("interactable", on)) b.SetInteractable(on);
    });
    R::Register<Toggle>("Toggle", [](Toggle& t, TemplateFields& f) {
        f.Read("group", t.group);
        f.ReadRef("activeSprite", t.activeSprite);
        f.Read("startsActive", t.startsActive);
        f.Read("optionCanBeNone", t.optionCanBeNone);
        f.Read("instantTween", t.instantTween);
    });
    R::Register<ProgressBar>("ProgressBar", BindProgressBar);
    R::Register<Slider>("Slider", {}, "ProgressBar");
    R::Register<PopupList>("PopupList", [](PopupList& p, TemplateFields& f) {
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
        if (f.Read("value", value)) p.SetValue(value, false);
    });
    R::Register<ScrollView>("ScrollView", [](ScrollView& s, TemplateFields& f) {
        f.Read("movement", s.movement, {{"Horizontal", ScrollView::Movement::Horizontal},
                                        {"Vertical", ScrollView::Movement::Vertical},
                                        {"Unrestricted", ScrollView::Movement::Unrestricted}});
        f.Read("dragEffect", s.dragEffect, {{"None", ScrollView::DragEffect::None},
                                            {"Momentum", ScrollView::DragEffect::Momentum},
                                            {"MomentumAndSpring", ScrollView::DragEffect::MomentumAndSpring}});
        f.Read("restrictWithinPanel", s.restrictWithinPanel);
        f.Read("disableDragIfFits", s.disableDragIfFits);
        f.Read("momentumAmount", s.momentumAmount);
        f.Read("scrollWheelStep", s.scrollWheelStep);
        f.Read("contentPivot", s.contentPivot, kPivots);
    });
    R::Register<DragScrollView>("DragScrollView",
                                [](DragScrollView& d, TemplateFields& f) { f.ReadRef("scrollView", d.scrollView); });
    R::Register<Grid>("Grid", [](Grid& g, TemplateFields& f) {
        f.Read("arrangement", g.arrangement,
               {{"Horizontal", Grid::Arrangement::Horizontal}, {"Vertical", Grid::Arrangement::Vertical}});
        f.Read("sorting", g.sorting, {{"None", Grid::Sorting::None}, {"Alphabetic", Grid::Sorting::Alphabetic},
                                      {"Horizontal", Grid::Sorting::Horizontal}, {"Vertical", Grid::Sorting::Vertical}});
        f.Read("pivot", g.pivot, kPivots);
        f.Read("maxPerLine", g.maxPerLine);
        f.Read("cellWidth", g.cellWidth);
        f.Read("cellHeight", g.cellHeight);
        f.Read("hideInactive", g.hideInactive);
    });
    R::Register<EventListener>("EventListener");
    R::Register<Concealed>("Concealed");
    R::Register<SpriteAnimation>("SpriteAnimation", [](SpriteAnimation& a, TemplateFields& f) {
        f.Read("framesPerSecond", a.framesPerSecond);
        std::string prefix;
        if (f.Read("namePrefix", prefix)) a.SetNamePrefix(prefix);
        f.Read("loop", a.loop);
        f.Read("snap", a.snap);
        f.Read("ignoreTimeScale", a.ignoreTimeScale);
        f.Read("speed", a.speed);
    });
    R::Register<Anchor>("Anchor", [](Anchor& a, TemplateFields& f) {
        f.Read("side", a.side, {{"BottomLeft", Anchor::Side::BottomLeft}, {"Left", Anchor::Side::Left},
                                {"TopLeft", Anchor::Side::TopLeft}, {"Top", Anchor::Side::Top},
                                {"TopRight", Anchor::Side::TopRight}, {"Right", Anchor::Side::Right},
                                {"BottomRight", Anchor::Side::BottomRight}, {"Bottom", Anchor::Side::Bottom},
                                {"Center", Anchor::Side::Center}});
        f.Read("relativeOffset", a.relativeOffset);
        f.Read("pixelOffset", a.pixelOffset);
        f.ReadRef("container", a.container);
    });
    R::Register<TweenPosition>("TweenPosition", [](TweenPosition& t, TemplateFields& f) {
        BindFromTo(t, f);
        f.Read("worldSpace", t.worldSpace);
    });
    R::Register<TweenRotation>("TweenRotation", [](TweenRotation& t, TemplateFields& f) {
        BindFromTo(t, f);
        f.Read("quaternionLerp", t.quaternionLerp);
    });
    R::Register<TweenScale>("TweenScale", BindFromTo<TweenScale>);
    R::Register<TweenAlpha>("TweenAlpha", BindFromTo<TweenAlpha>);
    R::Register<TweenColor>("TweenColor", BindFromTo<TweenColor>);
    R::Register<TweenWidth>("TweenWidth", BindFromTo<TweenWidth>);
    R::Register<TweenHeight>("TweenHeight", BindFromTo<TweenHeight>);
}

}  // namespace toolkit
