#pragma once
// A count-down shown as text ("MM:SS", "HH:MM:SS" or days + "HH:MM:SS"),
// counted by the clock's seconds or against the wall clock, with a red
// and / or shining warning in its last seconds.
#include <cstdint>
#include <string>

#include "core/CutDown.h"
#include "engine/Handle.h"
#include "toolkit/Label.h"
#include "ui/base/CgNewUIMono.h"
#include "util/Callback.h"

class CgUICutDown : public CgNewUIMono {
public:
    enum class WarningType { None = 0, Shining = 1, Red = 2 };
    enum class FormatTime { MMSS = 0, HHMMSS = 1, DDHHMMSS = 2 };
    enum class CutDownTimeType { Clock = 0, RealTime = 1 };

    WarningType warningType = WarningType::None;
    FormatTime formatTime = FormatTime::MMSS;
    CutDownTimeType cutDownTimeType = CutDownTimeType::Clock;
    Callback<> OnStartEvent;
    Callback<> OnSecondEvent;
    Callback<> OnEndEvent;
    std::string DayString = "日";
    std::string redTxt = "880000";
    std::string whiteTxt = "ffffff";
    std::string color;
    int warningSecond = -1;
    std::int64_t targetTime = 0;  // wall-clock ms
    engine::Handle<toolkit::Label> txt;
    int AllTime = 0;
    int downTime = 0;
    engine::Handle<CutDown> _cutDown;
    bool isShining = false;
    bool isRed = false;

    void Play(bool isStart = true);
    void Play(int allTime, bool isStart) {
        AllTime = allTime;
        Play(isStart);
    }
    void ChangeType(CutDownTimeType _cutDownTimeType) {
        cutDownTimeType = _cutDownTimeType;
        Play(true);
    }
    void Stop();
    // The text for the current downTime.
    std::string TimeText() const;

    void DoUpdate() override;

private:
    CutDown* Clock();
    void OnClockSecond();
    void ShowWarning();
    void ShowText();
};
