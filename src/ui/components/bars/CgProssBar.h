#pragma once
// A value against a maximum on a progress bar, with a formatted label
// ("{0}" in showText becomes the value text), optionally animated by a
// CgTweenerBar. OnFinish runs whenever a refresh shows the bar full.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/Label.h"
#include "toolkit/ProgressBar.h"
#include "ui/components/bars/CgTweenerBar.h"
#include "util/Callback.h"

class CgProssBar : public engine::Component {
public:
    enum class TextShowType { Fixed = 0, Fit = 1, Hide = 2 };
    enum class FormType { Percent = 0, Value = 1, ValueAndMax = 2 };
    enum class DirType { Horizon = 0, Vertical = 1 };

    CgProssBar() { WantHooks(kUpdate); }

    engine::Handle<CgTweenerBar> tweenBar;
    float tweenBarStepTime = 1;
    bool tweenBarLabelFreshAllTime = false;
    Callback<> OnTweenEndEvent;
    Callback<> OnFinish;
    engine::Handle<toolkit::ProgressBar> bar;
    engine::Handle<toolkit::Label> txt;
    FormType form = FormType::Percent;
    TextShowType textShowType = TextShowType::Fixed;
    DirType dir = DirType::Horizon;
    std::string showText = "{0}";
    float max = 0;
    float val = 0;
    int offsetX = 10;
    int offsetY = 0;

    // val / max; 1 when max is 0.
    float progress() const { return max == 0 ? 1.0f : val / max; }
    void Refresh();
    void RefreshNoTween(float _value, float _max);
    // Animated when there is a bar tween.
    void Refresh(float _value, float _max);
    void ResetHeight(int height, bool isRefresh = true);
    void ResetWidth(int width, bool isRefresh = true);
    void ResetSize(int width, int height, bool isRefresh = true);

    // The label for a progress p.
    void RefreshLabel(float p);
    // "3", "2.5": numbers as the label shows them.
    static std::string NumberText(float v);

protected:
    void Update() override;
};
