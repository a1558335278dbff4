/*
 * Two ways to recolour a widget temporarily, both saving its colour in Awake and putting it back
 * at the end. The flash runs on Update, counting time and frames from the values Flash resets; the
 * light just switches when called.
 */
#include "ui/components/feedback/CgUIFlashComponent.h"

#include "engine/GameObject.h"

void CgUIFlashComponent::Awake() {
    if (!widget) widget = gameObject().GetComponent<toolkit::Widget>();
    if (widget) oldColor = widget->color();
}

void CgUIFlashComponent::Flash() {
    // A flash needs two colours to be seen, so a missing second one is the widget's own. The list
    // is kept for later flashes.
    if (colors.empty())
        colors = {defaultRed, oldColor};
    else if (colors.size() == 1)
        colors.push_back(oldColor);
    curIndex = 0;
    curSecond = 0;
    curFrames = 0;
    isFlash = true;
    StartFlashEvent(this);
}

void CgUIFlashComponent::Flash(std::vector<toolkit::Color> _colors) {
    colors = std::move(_colors);
    Flash();
}

void CgUIFlashComponent::Stop() {
    if (widget) widget->SetColor(oldColor);
    isFlash = false;
    StopFlashEvent(this);
}

void CgUIFlashComponent::Update() {
    if (!isFlash) return;
    // A flash whose widget is gone, or whose colours were emptied, ends here and still raises
    // StopFlashEvent.
    if (!widget || colors.empty()) {
        Stop();
        return;
    }
    if (curSecond < flashTime) {
        curSecond += oneFramePerSeconds;
        // With onesPerFrames 3 the colour changes on updates 1, 4, 7 and so on, wrapping round the
        // list.
        if (curFrames == 0) {
            widget->SetColor(colors[static_cast<std::size_t>(curIndex)]);
            curIndex = (curIndex + 1) % static_cast<int>(colors.size());
        }
        // Zero or less counts as 1, which avoids a modulo by zero.
        curFrames = (curFrames + 1) % (onesPerFrames > 0 ? onesPerFrames : 1);
        return;
    }
    // A loop goes through Flash again, so StartFlashEvent is raised every round and StopFlashEvent
    // is not.
    if (isLoop)
        Flash();
    else
        Stop();
}

void CgUILightComponent::Awake() {
    if (!widget) widget = gameObject().GetComponent<toolkit::Widget>();
    if (widget) oldColor = widget->color();
}

void CgUILightComponent::Open(const toolkit::Color& _color) {
    color = _color;
    // Goes through the virtual Open, so overriding that one covers both forms; the colour stays
    // for later calls and for Switch.
    Open();
}

void CgUILightComponent::Open() {
    if (widget) widget->SetColor(color);
    isOpen = true;
    OpenEvent(this, color);
}

void CgUILightComponent::Close() {
    if (widget) widget->SetColor(oldColor);
    isOpen = false;
    CloseEvent(this);
}

void CgUILightComponent::Switch() {
    if (isOpen)
        Close();
    else
        Open();
}
