/*
 * Shows the fruit table as a scrolling list and opens the detail window for a tapped entry. init
 * wraps the template's scroll object in a list view and wires the taps, and OnShow refills the
 * list from page 0. RefreshSv and the tap handler use the same id formula, so a change to one must
 * be made in the other.
 */
#include "games/fruit/FruitWindow.h"

#include "data/diagnostics/UtilsApplication.h"
#include "data/tables/TableFruit.h"
#include "games/fruit/FruitGames.h"
#include "games/fruit/FruitShowWindow.h"
#include "shell/ShellServices.h"
#include "toolkit/ScrollView.h"
#include "ui/components/list/CgListView.h"
#include "ui/window/WindowInst.h"

FruitWindow* FruitWindow::inst() {
    RegisterFruitTypes();
    return LoadWindowByPath(inst_, UIPath);
}

FruitWindow::FruitWindow() = default;
FruitWindow::~FruitWindow() = default;

void FruitWindow::init() {
    // The page size is the whole table, so page 0 already holds every fruit.
    countPage = static_cast<int>(TableFruit::Inst().AllDataCsBases().size());
    list = std::make_unique<CgListView>();
    list->setDisplay(svObj.Get());
    sv = list->View();
    // Row 0 on page 0 gives 0 + countPage * 0 + 1 = 1, the first id pushed by RefreshSv. The
    // handle turns a tap after the window's end into a no-op.
    list->ClickItemEvent = [h = engine::Handle<FruitWindow>(this)](int i) {
        if (FruitWindow* w = h.Get()) w->ShowFruit(i + w->countPage * w->page + 1);
    };
    list->setParent(this, true);
    SetOnClick(btnLeft.Get(), Callback<>([this] { Move(-1); }), 0.5f);
    SetOnClick(btnRight.Get(), Callback<>([this] { Move(1); }), 0.5f);
}

void FruitWindow::OnShow() {
    page = 0;
    RefreshSv();
    ShellServices::Get().ShowBanner(ShellServices::kAdmob);
    UtilsApplication::ScreenNeverSleep();
}

void FruitWindow::OnHide() {
    ShellServices::Get().HideBanner(ShellServices::kAdmob);
    UtilsApplication::ResetScreenSleep();
}

void FruitWindow::RefreshSv() {
    fruitsId.clear();
    // Ids are computed, not read from the table, so this relies on rows numbered from 1 without
    // gaps.
    for (int i = 1; i <= countPage; ++i) fruitsId.push_back(i + countPage * page);
    if (list) list->SetData(fruitsId, false, true);
}

void FruitWindow::Move(int l) {
    // The toolkit's positive wheel step shows what lies to the left; the
    // right button (l = 1) brings in the fruits on the right.
    if (toolkit::ScrollView* view = sv.Get()) view->Scroll(-8.0f * static_cast<float>(l));
}

void FruitWindow::Reset() {
    page = 0;
    RefreshSv();
}

void FruitWindow::ShowFruit(int id) {
    auto record = TableFruit::Inst().GetDataCs(std::to_string(id));
    FruitShowWindow* detail = FruitShowWindow::inst();
    if (!detail) return;
    detail->SetData(record);
    detail->show();
}

void FruitWindow::DoDestroy() {
    inst_.Reset();
    Window::DoDestroy();
}
