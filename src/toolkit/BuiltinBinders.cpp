// The toolkit's component types for object templates. Each kind binds its
// own fields beside its class; the engine's kinds are bound here, since the
// engine layer knows nothing of templates.
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "toolkit/Anchor.h"
#include "toolkit/Button.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/Concealed.h"
#include "toolkit/DragScrollView.h"
#include "toolkit/EventListener.h"
#include "toolkit/Grid.h"
#include "toolkit/Label.h"
#include "toolkit/Letterbox.h"
#include "toolkit/Panel.h"
#include "toolkit/PopupList.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/ScrollView.h"
#include "toolkit/Slider.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/TemplateBinders.h"
#include "toolkit/Texture.h"
#include "toolkit/Toggle.h"
#include "toolkit/Tweens.h"
#include "toolkit/UICamera.h"
#include "toolkit/UIRoot.h"

namespace toolkit {
namespace {
using R = ComponentRegistry;

// Each Read hands the binder a reference to the component's own member, so the value lands in the
// collider directly, with no copy to write back.
void BindBoxCollider(engine::BoxCollider& c, TemplateFields& f) {
    f.Read("center", c.center);
    f.Read("size", c.size);
}

// The first two fields are read straight into the camera; the mask needs a detour because it is
// unsigned there and is read as an int.
void BindCamera(engine::Camera& c, TemplateFields& f) {
    f.Read("orthographicSize", c.orthographicSize);
    f.Read("depth", c.depth);
    // Starts from the camera's present mask and is stored back only when Read reports success. A
    // template may give -1: the cast to unsigned wraps it to a value with every bit set, so all
    // layers are in the mask.
    int mask = static_cast<int>(c.cullingMask);
    if (f.Read("cullingMask", mask)) c.cullingMask = static_cast<unsigned>(mask);
}
}  // namespace

// Runs once, from the registry's first use. Every Register call here goes back into that registry,
// which is why it marks the built-ins as added before calling. The order of the lines is free,
// since a base is kept as a name and looked up only when a component is bound.
void RegisterToolkitComponents() {
    R::Register<engine::BoxCollider>("BoxCollider", BindBoxCollider);
    R::Register<engine::Camera>("Camera", BindCamera);
    R::Register<UIRoot>("UIRoot", UIRoot::BindTemplateFields);
    R::Register<UICamera>("UICamera", UICamera::BindTemplateFields);
    R::Register<Panel>("Panel", Panel::BindTemplateFields);
    R::Register<Widget>("Widget", Widget::BindTemplateFields);
    // Naming Widget as the base makes Bind run two binders on the same sprite: Widget's for the
    // shared fields, then Sprite's own.
    R::Register<Sprite>("Sprite", Sprite::BindTemplateFields, "Widget");
    R::Register<Label>("Label", Label::BindTemplateFields, "Widget");
    R::Register<Texture>("Texture", Texture::BindTemplateFields, "Widget");
    R::Register<Button>("Button", Button::BindTemplateFields);
    R::Register<Toggle>("Toggle", Toggle::BindTemplateFields);
    R::Register<ProgressBar>("ProgressBar", ProgressBar::BindTemplateFields);
    // No binder of its own: Bind skips the empty one and ProgressBar's reads the fields. That
    // binder casts the component to ProgressBar and does nothing if the cast fails.
    R::Register<Slider>("Slider", {}, "ProgressBar");
    R::Register<PopupList>("PopupList", PopupList::BindTemplateFields);
    R::Register<ScrollView>("ScrollView", ScrollView::BindTemplateFields);
    R::Register<DragScrollView>("DragScrollView", DragScrollView::BindTemplateFields);
    R::Register<Grid>("Grid", Grid::BindTemplateFields);
    // With neither binder nor base, templates can create this kind but binding reads no fields for
    // it.
    R::Register<EventListener>("EventListener");
    R::Register<Concealed>("Concealed");
    R::Register<SpriteAnimation>("SpriteAnimation", SpriteAnimation::BindTemplateFields);
    R::Register<Anchor>("Anchor", Anchor::BindTemplateFields);
    R::Register<Letterbox>("Letterbox", Letterbox::BindTemplateFields);
    R::Register<TweenPosition>("TweenPosition", TweenPosition::BindTemplateFields);
    R::Register<TweenRotation>("TweenRotation", TweenRotation::BindTemplateFields);
    // From here on one function template serves the tweens, instantiated per class so that each
    // entry casts to its own type.
    R::Register<TweenScale>("TweenScale", BindTweenFromTo<TweenScale>);
    R::Register<TweenAlpha>("TweenAlpha", BindTweenFromTo<TweenAlpha>);
    R::Register<TweenColor>("TweenColor", BindTweenFromTo<TweenColor>);
    R::Register<TweenWidth>("TweenWidth", BindTweenFromTo<TweenWidth>);
    R::Register<TweenHeight>("TweenHeight", BindTweenFromTo<TweenHeight>);
}

}  // namespace toolkit
