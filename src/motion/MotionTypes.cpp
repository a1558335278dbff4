/*
 * Registers each motion component under a text name, mostly with a function that copies template
 * fields into a new component's members. Two shared helpers read the fields common to the
 * CgTransform family and to tweens; the registrations add what is particular to each type. The
 * names of types, fields and enum values are plain strings here, so renaming a C++ member does not
 * change what a template has to say.
 */
#include "motion/MotionTypes.h"

#include "motion/AnimatorEvent.h"
#include "motion/AnimatorSpeed.h"
#include "motion/CgTransform.h"
#include "motion/CgTweenFinger.h"
#include "motion/CgTweenInOutComponent.h"
#include "motion/TweenBezier.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/TemplateFields.h"

namespace {

using toolkit::ComponentRegistry;
using toolkit::TemplateFields;

// Reads settings only. Run state such as IsOpen, stepCount and curTime is left out because
// StartTransform sets it afresh for each run.
void BindTransform(CgTransform& t, TemplateFields& f) {
    using E = CgTransform::EaseType;
    // An enum value added to EaseType needs its own entry in this table before a template can name
    // it.
    f.Read("easeType", t.easeType,
           {{"Line", E::Line}, {"EaseIn", E::EaseIn}, {"EaseOut", E::EaseOut}, {"EaseInOut", E::EaseInOut},
            {"PingPong", E::PingPong}});
    f.Read("DelayTime", t.DelayTime);
    f.Read("Time", t.Time);
}

// The toolkit's tween fields (its binder for them is internal to it).
void BindTweener(toolkit::Tweener& t, TemplateFields& f) {
    using M = toolkit::Tweener::Method;
    using S = toolkit::Tweener::Style;
    f.Read("method", t.method,
           {{"Linear", M::Linear}, {"EaseIn", M::EaseIn}, {"EaseOut", M::EaseOut}, {"EaseInOut", M::EaseInOut},
            {"BounceIn", M::BounceIn}, {"BounceOut", M::BounceOut}});
    f.Read("style", t.style, {{"Once", S::Once}, {"Loop", S::Loop}, {"PingPong", S::PingPong}});
    // Duration is read into a local and passed to SetDuration, as the tween offers it through
    // accessors and not as a plain field. The setter is called only when Read reports true.
    float d = t.duration();
    if (f.Read("duration", d)) t.SetDuration(d);
    f.Read("delay", t.delay);
    f.Read("ignoreTimeScale", t.ignoreTimeScale);
    f.Read("tweenGroup", t.tweenGroup);
}

// Each function takes its component by its exact type, so it can reach that type's own fields
// after the shared helper has handled the base ones.
void RegisterAll() {
    ComponentRegistry::Register<CgTransformPosition>(
        "CgTransformPosition",
        [](CgTransformPosition& t, TemplateFields& f) {
            BindTransform(t, f);
            f.Read("Distance", t.Distance);
        });
    ComponentRegistry::Register<CgTransformPositionLocal>(
        "CgTransformPositionLocal", [](CgTransformPositionLocal& t, TemplateFields& f) {
            BindTransform(t, f);
            f.Read("Distance", t.Distance);
        });
    ComponentRegistry::Register<CgTransformPositionAndScale>(
        "CgTransformPositionAndScale", [](CgTransformPositionAndScale& t, TemplateFields& f) {
            BindTransform(t, f);
            f.Read("Distance", t.Distance);
            // One number here, the target for a uniform scale; CgTransformScale below reads a
            // vector under the same field name.
            f.Read("Scale", t.Scale);
        });
    ComponentRegistry::Register<CgTransformScale>("CgTransformScale", [](CgTransformScale& t, TemplateFields& f) {
        BindTransform(t, f);
        f.Read("Scale", t.Scale);
    });
    ComponentRegistry::Register<CgTransformRotation>("CgTransformRotation",
                                                     [](CgTransformRotation& t, TemplateFields& f) {
                                                         BindTransform(t, f);
                                                         f.Read("Rotation", t.Rotation);
                                                     });
    // No fields are bound: the animator and the events are supplied by calls to SetAnimator and
    // AddEvent.
    ComponentRegistry::Register<AnimatorEvent>("AnimatorEvent");
    // AnimatorEvent's Init adds this receiver and sets its owner in code, so it has no fields to
    // read either.
    ComponentRegistry::Register<AniamtorEventExtendsComponent>("AniamtorEventExtendsComponent");
    ComponentRegistry::Register<AnimatorSpeed>("AnimatorSpeed", [](AnimatorSpeed& a, TemplateFields& f) {
        // Both speed and time are read whatever the type; Apply uses speed for Scale and time for
        // FixedTime.
        f.Read("speedType", a.speedType,
               {{"Scale", AnimatorSpeed::SpeedType::Scale}, {"FixedTime", AnimatorSpeed::SpeedType::FixedTime}});
        f.Read("speed", a.speed);
        f.Read("time", a.time);
    });
    ComponentRegistry::Register<CgTweenFinger>("CgTweenFinger", [](CgTweenFinger& t, TemplateFields& f) {
        f.Read("from", t.from);
        f.Read("to", t.to);
        f.Read("duration", t.duration);
        f.Read("isLocal", t.isLocal);
        f.Read("replayTime", t.replayTime);
        f.Read("playOnceTimes", t.playOnceTimes);
        // finger is a handle to another object, not a value, so it goes through ReadRef.
        f.ReadRef("finger", t.finger);
    });
    ComponentRegistry::Register<TweenBezier>(
        "TweenBezier",
        [](TweenBezier& t, TemplateFields& f) {
            BindTweener(t, f);
            f.Read("from", t.from);
            f.Read("to", t.to);
            f.Read("center", t.center);
            f.Read("worldSpace", t.worldSpace);
        });
    ComponentRegistry::Register<CgTweenInOutComponent>("CgTweenInOutComponent",
                                                       [](CgTweenInOutComponent& c, TemplateFields& f) {
                                                           f.ReadRef("forward", c.forward);
                                                           f.ReadRef("back", c.back);
                                                           f.ReadRef("mask", c.mask);
                                                       });
    // The tween list is not a template field, because OnEnable collects it from the object and its
    // children.
    ComponentRegistry::Register<TweenEffectComponent>("TweenEffectComponent");
}

}  // namespace

void MotionTypes::Register() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a further call returns at once.
    done = true;
    RegisterAll();
}
