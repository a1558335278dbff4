#pragma once
// The parent gate: a sum to answer on a keypad. A right answer opens the
// parent center (no data) or ends the rest (ChangeToGame); a wrong one
// shows a box and keeps the sum; three wrong answers in a row lock the
// keypad for 30 seconds with a visible countdown.
#include <functional>
#include <optional>

#include "parent/ParentCenterEnterWindowAutoProduceCode.h"
#include "parent/ParentGate.h"

class ParentCenterEnterWindow : public ParentCenterEnterWindowAutoProduceCode {
public:
    enum class DoThingType { ChangeToGame = 1 };
    static constexpr float kKeyCd = 0.02f;

    static ParentCenterEnterWindow* inst();

    std::optional<int> DoData;
    int add1 = 50;
    int add2 = 50;

    // Shows the gate with a new sum (unless the keypad is locked).
    void SetDataAndShow(std::optional<int> data);
    // The same, and a right answer runs `onPassed` (instead of what `data`
    // asks; an ad's tap behind the gate).
    void SetDataAndShow(std::optional<int> data, std::function<void()> onPassed);
    void OnDigit(int digit);
    void OnDelete();
    void OnConfirm();

    void init() override;
    void OnShow() override;
    void DoUpdate() override;

    const std::string& question() const;
    const std::string& answer() const;

private:
    void ShowState();
    static double Now();

    int shownLock_ = -1;
    std::function<void()> onPassed_;
    static inline engine::Handle<ParentCenterEnterWindow> inst_;
};
