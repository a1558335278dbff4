/*
 * Shows val against max on a bar and in a label, either at once or through a tween. The setters
 * store the numbers first; Refresh then derives the progress, writes the bar and the label, and
 * reports a full bar last. In the animated path the tween moves the bar, and its finish handler
 * calls Refresh to settle the exact final state.
 */
#include "ui/components/bars/CgProssBar.h"

#include <cmath>
#include <cstdio>

#include "ui/widget/UtilsWidget.h"

std::string CgProssBar::NumberText(float v) {
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros, so 1234567 becomes "1.23457e+06".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

void CgProssBar::Refresh() {
    if (!bar) return;
    float p = progress();
    bar->SetValue(p);
    RefreshLabel(p);
    if (max == 0 || val / max >= 1) OnFinish();
}

void CgProssBar::RefreshNoTween(float _value, float _max) {
    val = _value;
    max = _max;
    Refresh();
}

void CgProssBar::Refresh(float _value, float _max) {
    val = _value;
    max = _max;
    if (!tweenBar) {
        Refresh();
        return;
    }
    if (!tweenBar->OnFinish) {
        // A handle rather than a raw pointer, because the component may be gone when the tween
        // ends. It is tested again after Refresh, whose OnFinish callback may destroy the
        // component.
        engine::Handle<CgProssBar> self(this);
        tweenBar->OnFinish = [self] {
            if (!self) return;
            self->Refresh();
            if (self && self->max != 0 && self->val / self->max < 1) self->OnTweenEndEvent();
        };
    }
    tweenBar->Play(progress(), tweenBarStepTime);
}

void CgProssBar::ResetHeight(int height, bool isRefresh) {
    if (bar) UtilsWidget::SetHeight(bar->foregroundWidget.Get(), height);
    if (isRefresh) Refresh();
}

void CgProssBar::ResetWidth(int width, bool isRefresh) {
    if (bar) UtilsWidget::SetWidth(bar->foregroundWidget.Get(), width);
    if (isRefresh) Refresh();
}

void CgProssBar::ResetSize(int width, int height, bool isRefresh) {
    if (bar) UtilsWidget::SetSize(bar->foregroundWidget.Get(), width, height);
    if (isRefresh) Refresh();
}

void CgProssBar::RefreshLabel(float p) {
    if (!txt) return;
    if (textShowType == TextShowType::Hide) {
        txt->SetText("");
        return;
    }
    if (textShowType == TextShowType::Fit && bar && bar->foregroundWidget) {
        toolkit::Widget* fg = bar->foregroundWidget.Get();
        // Starts from the fill's position, not the label's, so repeated calls don't add up. Fill
        // at x 0, width 200, value 0.5 and offset 10 put the label at 110.
        glm::vec3 pos = fg->transform().localPosition();
        float v = bar->value();
        if (dir == DirType::Horizon)
            pos += glm::vec3(v * static_cast<float>(fg->width()) + static_cast<float>(offsetX),
                             static_cast<float>(offsetY), 0);
        else
            pos += glm::vec3(static_cast<float>(offsetX), v * static_cast<float>(fg->height()) + static_cast<float>(offsetY),
                             0);
        txt->transform().SetLocalPosition(pos);
    }
    std::string value;
    switch (form) {
        case FormType::ValueAndMax: value = NumberText(val) + "/" + NumberText(max); break;
        case FormType::Value: value = NumberText(val); break;
        // The cast cuts off decimals, so 0.999 shows "99%"; progress above 1 is not capped and 1.5
        // shows "150%".
        case FormType::Percent: value = std::to_string(static_cast<int>(p * 100)) + "%"; break;
    }
    std::string text = showText;
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    txt->SetText(text);
}

void CgProssBar::Update() {
    // Follows the moving bar instead of the target; only Percent text counts along, as the other
    // forms print the stored val and max.
    if (tweenBarLabelFreshAllTime && tweenBar && tweenBar->isPlaying && bar) RefreshLabel(bar->value());
}
