/*
 * Wires a CgUICutDown to a progress bar. Hook takes over the count-down's three callbacks and
 * passes them on to this bar's own events, with the bar redrawn before OnSecondEvent.
 */
#include "ui/components/bars/CgUITimeBar.h"

void CgUITimeBar::Hook() {
    engine::Handle<CgUITimeBar> self(this);
    cutDown->OnStartEvent = [self] {
        if (self) self->OnStartEvent();
    };
    cutDown->OnSecondEvent = [self] {
        if (!self) return;
        self->ShowBar();
        self->OnSecondEvent();
    };
    cutDown->OnEndEvent = [self] {
        if (self) self->OnEndEvent();
    };
}

void CgUITimeBar::ShowBar() {
    if (!bar || !cutDown) return;
    // With 3 of 12 seconds left the bar shows 0.25, or 0.75 when filling. An AllTime of 0 counts
    // as no time left, which avoids a division by zero.
    float left = cutDown->AllTime > 0 ? static_cast<float>(cutDown->downTime) / static_cast<float>(cutDown->AllTime) : 0;
    bar->SetValue(barShowType == BarShowType::FullToEmpty ? left : 1 - left);
}

void CgUITimeBar::Play(bool isStart) {
    if (!cutDown) return;
    // Must come before the count-down's Play, which raises OnStartEvent at once on a fresh start.
    Hook();
    cutDown->Play(isStart);
    ShowBar();
}

void CgUITimeBar::Play(int allTime, bool isStart) {
    if (!cutDown) return;
    cutDown->AllTime = allTime;
    Play(isStart);
}

void CgUITimeBar::Stop() {
    if (cutDown) cutDown->Stop();
}
