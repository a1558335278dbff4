/*
 * Fills a scrolling list with the numbers and opens the detail page for the one tapped. init sets
 * up the list's callbacks and data once, and OnShow hands the data to the list each time the
 * window opens. List entries and indexes count from 0 while pictures and the detail page count
 * from 1, so both callbacks add one.
 */
#include "games/numbers/book/KownNumberWindow.h"

#include <algorithm>

#include "assets/AssetManager.h"
#include "engine/Texture.h"
#include "games/numbers/book/KownNumberShowWindow.h"
#include "games/numbers/book/NumberBookGames.h"
#include "shell/ShellServices.h"
#include "ui/components/list/CgListView.h"
#include "ui/window/WindowInst.h"
#include "util/UtilsArray.h"

KownNumberWindow* KownNumberWindow::inst() {
    RegisterNumberBookTypes();
    return LoadWindowByName(inst_, UIPath);
}

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// CgListView, which the header just declares.
KownNumberWindow::KownNumberWindow() = default;
KownNumberWindow::~KownNumberWindow() = default;

void KownNumberWindow::init() {
    KownNumberWindowAutoProduce::init();
    list = std::make_unique<CgListView>();
    // The scroll view stays where the template put it, under the window.
    list->setDisplay(sv ? &sv->gameObject() : nullptr);
    list->setParent(this, false);
    list->OnItemInit = [](CgListItem* item) {
        if (engine::GameObject* icon = item->GetChildByName("fruit_icon"))
            item->AddUIComponent("tex", icon->GetComponent<toolkit::Texture>());
    };
    list->OnItemDisplay = [](CgListItem* item, const std::any& data) {
        const int* n = std::any_cast<int>(&data);
        // The pointer form of any_cast gives null for data of another type instead of throwing.
        if (!n) return;
        // Data 0 loads "number/1", data 9 "number/10".
        item->SetTexture(item->GetUIComponent<toolkit::Texture>("tex"),
                         AssetManager::LoadAsset<engine::Texture>(NumberPicture(*n + 1)));
    };
    list->ClickItemEvent = [h = engine::Handle<KownNumberWindow>(this)](int index) {
        if (KownNumberWindow* w = h.Get()) w->ShowNumber(index + 1);
    };
    nums = UtilsArray::GetSortIntArray(kNumbers);
    SetOnClick(btnClose.Get(), Callback<>([this] { hide(); }), 0.5f);
}

void KownNumberWindow::OnShow() {
    if (list) list->SetData(nums, false, true);
    ShellServices::Get().ShowBanner(ShellServices::kAdmob);
}

void KownNumberWindow::OnHide() { ShellServices::Get().HideBanner(ShellServices::kAdmob); }

void KownNumberWindow::ShowNumber(int id) {
    KownNumberShowWindow* detail = KownNumberShowWindow::inst();
    if (!detail) return;
    // Caps the number at 10; there is no lower limit here. The data is set before the page is
    // shown.
    detail->SetData(std::min(id, kNumbers));
    detail->show();
}

void KownNumberWindow::DoDestroy() {
    inst_.Reset();
    Window::DoDestroy();
}
