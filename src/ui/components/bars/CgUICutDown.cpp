/*
 * Drives a count-down label from a CutDown clock on the same game object. Play sets downTime and
 * starts the clock; each clock second recomputes downTime, raises the events, then refreshes the
 * colour and the text. Both read downTime, so it has to be updated before them. DoUpdate does the
 * blinking between seconds.
 */
#include "ui/components/bars/CgUICutDown.h"

#include "util/UtilsTime.h"

namespace {
const toolkit::Color kWhite{1, 1, 1, 1};
const toolkit::Color kDarkRed{0.6f, 0, 0, 1};
}  // namespace

CutDown* CgUICutDown::Clock() {
    if (!_cutDown) {
        _cutDown = gameObject().GetOrAddComponent<CutDown>();
        // The clock's callback holds a handle instead of this, so a tick after this component is
        // gone does nothing.
        engine::Handle<CgUICutDown> self(this);
        _cutDown->oneSeceondEvent = [self](CutDown&) {
            if (self) self->OnClockSecond();
        };
    }
    return _cutDown.Get();
}

void CgUICutDown::Play(bool isStart) {
    if (isStart) {
        downTime = AllTime;
        OnStartEvent();
    }
    // With 30 seconds left the end lies 30000 ms ahead. A resume keeps downTime and moves the end,
    // so a pause costs no time in RealTime mode. The cast comes before the multiplication to keep
    // long counts from overflowing int.
    targetTime = UtilsTime::SystemTime() + static_cast<std::int64_t>(downTime) * 1000;
    CutDown* clock = Clock();
    // The clock counts up without end: the end is ours to call when downTime
    // reaches 0 (the clock's own end would drop its last second).
    if (isStart || cutDownTimeType == CutDownTimeType::RealTime) clock->start(0);
    clock->continues();
    ShowWarning();
    ShowText();
}

void CgUICutDown::Stop() {
    if (_cutDown) _cutDown->stop();
}

void CgUICutDown::OnClockSecond() {
    if (cutDownTimeType == CutDownTimeType::Clock) {
        // Fixed steps of 0.02 s sum to a hair under each whole second.
        int counted = _cutDown ? static_cast<int>(_cutDown->currentTime + 1e-3f) : 0;
        // Counted from AllTime, not from the last value, so the clock must keep its currentTime
        // across a resume: 60 with 12 counted gives 48.
        downTime = AllTime - counted;
    } else {
        std::int64_t left = targetTime - UtilsTime::SystemTime();
        // Whole seconds only: 8990 ms left gives 8.
        downTime = static_cast<int>(left / 1000);
    }
    engine::Handle<CgUICutDown> self(this);
    OnSecondEvent();
    // A callback may destroy this component, so the handle is tested after each event before
    // members are touched again.
    if (!self) return;
    if (downTime <= 0) {
        OnEndEvent();
        if (!self) return;
        Stop();
    }
    ShowWarning();
    ShowText();
}

void CgUICutDown::ShowWarning() {
    if (warningType == WarningType::None) return;
    if (downTime <= 0) {
        isShining = false;
        isRed = false;
        if (txt) txt->SetColor(kWhite);
        return;
    }
    if (warningType == WarningType::Red) {
        isRed = true;
        if (txt) txt->SetColor(kDarkRed);
    }
    // downTime is above 0 here, so the default warningSecond of -1 never blinks, while 5 blinks
    // from 5 down to 1. Red blinks as well in that span.
    isShining = downTime <= warningSecond;
}

std::string CgUICutDown::TimeText() const {
    switch (formatTime) {
        case FormatTime::MMSS: return UtilsTime::SecondToTimeFomat1(downTime);
        case FormatTime::HHMMSS: return UtilsTime::SecondToTimeFomat2(downTime);
        case FormatTime::DDHHMMSS: return UtilsTime::SecondToTimeFomat3(downTime, DayString);
    }
    return {};
}

void CgUICutDown::ShowText() { SetText(txt.Get(), TimeText()); }

void CgUICutDown::DoUpdate() {
    if (!isShining || !txt) return;
    txt->SetColor(txt->color() == kWhite ? kDarkRed : kWhite);
}
