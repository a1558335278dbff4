/*
 * Switches the mask object on and off and keeps the UICatch count in step, with IsShowing making
 * sure that repeated calls count once.
 */
#include "ui/overlay/CgMaskManager.h"

#include "toolkit/Panel.h"
#include "ui/root/UICatch.h"

CgMaskManager::CgMaskManager() : CgUIPanelBase("CgMaskManager") {
    parent();
    mask = std::make_unique<CgUIMask>();
    // IsShowing is still false here, so this only switches the mask off and leaves the count
    // alone.
    CallBack();
}

void CgMaskManager::CallOut() {
    if (!IsShowing) {
        UICatch::inst().AddCatchCount();
        IsShowing = true;
    }
    // The screen may have changed size (window resized, fullscreen) since the last time.
    if (mask) mask->OnResize();
    SetActive(mask ? mask->Display() : nullptr, true);
}

void CgMaskManager::CallBack() {
    if (IsShowing) {
        UICatch::inst().RemoveCatchCount();
        IsShowing = false;
    }
    SetActive(mask ? mask->display() : nullptr, false);
}

toolkit::Panel* CgMaskManager::MaskPanel() {
    engine::GameObject* go = mask ? mask->Display() : nullptr;
    return go ? go->GetOrAddComponent<toolkit::Panel>() : nullptr;
}

int CgMaskManager::depth() {
    toolkit::Panel* p = MaskPanel();
    // Without a mask object the depth reads -1.
    return p ? p->depth() : -1;
}

void CgMaskManager::SetDepth(int d) {
    if (toolkit::Panel* p = MaskPanel()) p->SetDepth(d);
    refresh();
}
