#pragma once
// Runs a window transition by type number (1: the three strips of
// "UI/windowTransformType1"; 2: none). A type without a transition calls
// the actions at once, so callers switch transitions off by type.
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "ui/root/CgUIPanelBase.h"
#include "ui/transition/IWindowTransform.h"
#include "util/Callback.h"

class WindowTransformManager : public CgUIPanelBase {
public:
    static constexpr int TYPE_RIGHT_TO_LEFT = 1;
    static constexpr int TYPE_NO_TRANSFORM = 2;

    static WindowTransformManager& inst();
    WindowTransformManager();

    // By type - 1; after Init the type-1 transition and an empty entry.
    std::vector<engine::Handle<IWindowTransform>> tfs;

    void Init();
    std::string GetParentName() const override { return "AllUI/LoadingUI"; }
    // Under "AllUI/LoadingUI" (or the root), one depth below that layer,
    // switched off.
    void SetParent(engine::GameObject* go);
    void PlayAuto(Callback<> OnMiddleEvent, Callback<> OnEndEvent, int type = TYPE_RIGHT_TO_LEFT);
    void PlayFirstPart(Callback<> OnMiddleEvent, int type = TYPE_RIGHT_TO_LEFT);
    void PlayEndPart(Callback<> OnEndEvent, int type = TYPE_RIGHT_TO_LEFT);

private:
    IWindowTransform* Get(int type);
};
