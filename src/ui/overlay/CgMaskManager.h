#pragma once
// The input mask under the window stack: out whenever a window is open
// (the window manager calls CallOut and CallBack), so touches reach only the
// windows and the layers above; while out, game-level input is blocked
// through UICatch.
#include <memory>

#include "ui/overlay/CgUIMask.h"
#include "ui/root/CgUIPanelBase.h"

class CgMaskManager : public CgUIPanelBase {
public:
    static CgMaskManager& inst() { return Instance<CgMaskManager>(); }
    CgMaskManager();

    std::unique_ptr<CgUIMask> mask;
    bool IsShowing = false;

    std::string GetParentName() const override { return "AllUI"; }
    void CallOut();
    void CallBack();
    // The depth of the panel on the mask's own object (added when missing).
    int depth() override;
    void SetDepth(int d) override;

private:
    toolkit::Panel* MaskPanel();
};
