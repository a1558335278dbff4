#pragma once
// A count-down shown as a bar: it forwards to its CgUICutDown and shows the
// time left (full to empty) or the time gone (empty to full).
#include "engine/Handle.h"
#include "toolkit/ProgressBar.h"
#include "ui/base/CgNewUIMono.h"
#include "ui/components/bars/CgUICutDown.h"
#include "util/Callback.h"

class CgUITimeBar : public CgNewUIMono {
public:
    enum class BarShowType { FullToEmpty = 0, EmptyToFull = 1 };

    BarShowType barShowType = BarShowType::FullToEmpty;
    Callback<> OnEndEvent;
    Callback<> OnSecondEvent;
    Callback<> OnStartEvent;
    engine::Handle<toolkit::ProgressBar> bar;
    engine::Handle<CgUICutDown> cutDown;

    // Nothing without a count-down.
    void Play(bool isStart = true);
    void Play(int allTime, bool isStart);
    void Stop();

private:
    void Hook();
    void ShowBar();
};
