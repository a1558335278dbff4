#pragma once
// Flashes a widget through colours (by default red and its own colour),
// one colour every `onesPerFrames` frames for `flashTime`, then gives it
// its own colour back (or starts again when looping).
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/Color.h"
#include "toolkit/Widget.h"
#include "util/Callback.h"

class CgUIFlashComponent : public engine::Component {
public:
    CgUIFlashComponent() { WantHooks(kUpdate); }

    Callback<CgUIFlashComponent*> StartFlashEvent;
    Callback<CgUIFlashComponent*> StopFlashEvent;
    engine::Handle<toolkit::Widget> widget;
    float flashTime = 0.5f;
    int onesPerFrames = 3;
    // Added per frame, whatever the frame's length.
    float oneFramePerSeconds = 0.02f;
    bool isFlash = false;
    toolkit::Color defaultRed{0.8f, 0, 0, 1};
    toolkit::Color oldColor{1, 1, 1, 1};
    std::vector<toolkit::Color> colors;
    bool isLoop = false;
    int curIndex = 0;
    float curSecond = 0;
    int curFrames = 0;

    void Flash();
    void Flash(std::vector<toolkit::Color> _colors);
    void Stop();

protected:
    void Awake() override;
    void Update() override;
};

// Switches a highlight colour on a widget on and off.
class CgUILightComponent : public engine::Component {
public:
    CgUILightComponent() { WantHooks(0); }

    Callback<CgUILightComponent*> CloseEvent;
    Callback<CgUILightComponent*, const toolkit::Color&> OpenEvent;
    toolkit::Color color{1, 1, 0.6f, 1};
    toolkit::Color oldColor{1, 1, 1, 1};
    engine::Handle<toolkit::Widget> widget;
    bool isOpen = false;

    virtual void Open(const toolkit::Color& _color);
    virtual void Open();
    virtual void Close();
    virtual void Switch();

protected:
    void Awake() override;
};
