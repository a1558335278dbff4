#pragma once
// The component through which every click reaches its handler: a click
// within `cdMilSecond` of the last accepted one is dropped; with
// `CanDoubelClick` a second click within half a second is a double click.
// Press and release are forwarded to `OnPress`.
//
//   auto* b = MyUtils::MayCompenont<CgButton>(go);
//   b->Init(false);
//   b->OnClick.Add([](engine::GameObject* go) { ... });
//   b->SetCdSecond(0.5f);
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "toolkit/Button.h"
#include "util/CallbackList.h"

class CgButton : public engine::Component {
public:
    // The double-press window, milliseconds.
    static constexpr std::int64_t kDoubleClickMs = 500;

    CgButton() { WantHooks(0); }

    CallbackList<engine::GameObject*, bool> OnPress;  // true on press, false on release
    CallbackList<engine::GameObject*> OnClick;
    CallbackList<engine::GameObject*> OnDoubleClick;
    bool CanDoubelClick = false;
    bool isInit = false;
    int cdMilSecond = 500;
    // Milliseconds of the engine's unscaled clock at the last accepted click
    // (0: none). Not the wall clock: setting the date must not make every
    // button dead, and a virtual-time run must keep its taps.
    std::int64_t prevTime = 0;
    int MilPer = 1000;
    bool HasCd = true;

    // Once per button: with `mustHasUIButton` the toolkit button of the
    // object is taken or added (mySelf); with `isUI` the object's widget event
    // listener feeds clicks, keys (ignored) and presses to this button.
    void Init(bool mustHasUIButton, bool isUI = true);
    void SetCdSecond(float time) { cdMilSecond = static_cast<int>(static_cast<float>(MilPer) * time); }
    bool Cding() const;

    toolkit::Button* mySelf() const { return mySelf_.Get(); }
    void SetMySelf(toolkit::Button* b) { mySelf_ = b; }

    // A click reaching the button (from the listener, or from code).
    void Click();
    void Press(bool pressed);

private:
    static std::int64_t NowMilliseconds();
    engine::Handle<toolkit::Button> mySelf_;
};
