#pragma once
// Three strips slide in one after the other (0, 0.2 and 0.4 s apart), the
// middle action runs, then they slide out in reverse order and the end
// action runs. Each strip is a unit with its in tween (tw1) and out tween (tw2).
#include "engine/Handle.h"
#include "toolkit/Tweener.h"
#include "ui/transition/IWindowTransform.h"

class WindowTransformType1Unit : public engine::Component {
public:
    WindowTransformType1Unit() { WantHooks(0); }

    static const Callback<>& NullEvent();

    engine::Handle<toolkit::Tweener> tw1;  // slides the strip in
    engine::Handle<toolkit::Tweener> tw2;  // slides it out

    void PlayTw1(float delay, Callback<> OnCompleteEvent) { StartTw(delay, tw1.Get(), std::move(OnCompleteEvent)); }
    void PlayTw2(float delay, Callback<> OnCompleteEvent) { StartTw(delay, tw2.Get(), std::move(OnCompleteEvent)); }
    // The callback (or NullEvent) as the tween's only finish notification;
    // enabled, reset, delayed and played forward. Nothing without a tween.
    void StartTw(float delay, toolkit::Tweener* tw, Callback<> OnCompleteEvent);
};

class WindowTransformType1 : public IWindowTransform {
public:
    engine::Handle<WindowTransformType1Unit> unit1, unit2, unit3;

    void PlayAuto(Callback<> OnMiddleEvent, Callback<> OnEndEvent) override;
    void PlayFirstPart(Callback<> OnMiddleEvent) override;
    void PlayEndPart(Callback<> OnEndEvent) override;

private:
    static void Play(WindowTransformType1Unit* unit, bool in, float delay, Callback<> done);
};
