/*
 * Runs the addition question on top of the shared answer window. DrawQuestion stores the two
 * numbers and returns the sum, ShowQuestion passes them to SetCustomUI, and that fills the text
 * and both candy lists. Taps from either list meet in OnClickCandy, where one counter serves both
 * groups.
 */
#include "games/numbers/arithmetic/AddWindow.h"

#include "games/numbers/arithmetic/ArithmeticQuestion.h"
#include "games/numbers/common/CandyItems.h"
#include "games/numbers/common/NumberQuizGames.h"
#include "shell/ShellServices.h"
#include "ui/components/list/CgListView.h"
#include "ui/window/WindowInst.h"
#include "util/UtilsArray.h"
#include "util/UtilsRandom.h"

void AddWindowAutoProduce::init() {
    NumberAnswerWindow::init();
    BindChild(question, "content/question");
    BindChild(candy, "content/candy");
    BindChild(candy2, "content/candy2");
}

AddWindow* AddWindow::inst() {
    RegisterNumberQuizTypes();
    return LoadWindowByName(inst_, UIPath);
}

// The upper bound is exclusive: 7 gives numbers up to 6. OnClickCandy also uses it as the key
// offset of the second group.
AddWindow::AddWindow() { maxNum = 7; }
AddWindow::~AddWindow() = default;

void AddWindow::init() {
    AddWindowAutoProduce::init();
    clicked.Clear();
    list = MakeList(candy.Get(), 0);
    list2 = MakeList(candy2.Get(), 1);
}

std::unique_ptr<CgListView> AddWindow::MakeList(engine::GameObject* display, int group) {
    auto l = std::make_unique<CgListView>();
    l->setDisplay(display);
    l->setParent(this, false);
    l->OnItemInit = [](CgListItem* item) { CandyItems::InitParts(item); };
    // All candies of a question are of one kind.
    l->OnItemDisplay = [h = engine::Handle<AddWindow>(this)](CgListItem* item, const std::any&) {
        // The kind is read when the candy is displayed, not when the list is made, so each
        // question can change it.
        if (AddWindow* w = h.Get()) CandyItems::Show(item, std::to_string(w->curSources));
    };
    l->ClickItemEvent = [h = engine::Handle<AddWindow>(this), group](int i) {
        if (AddWindow* w = h.Get()) w->OnClickCandy(group, i);
    };
    return l;
}

int AddWindow::DrawQuestion() {
    const Operands o = ArithmeticQuestion::DrawSum(minNum, maxNum);
    q1 = o.q1;
    q2 = o.q2;
    return o.rightAns;
}

void AddWindow::SetCustomUI(int a, int b) {
    // The kind must be drawn before either SetData, so that both groups show the same one.
    curSources = UtilsRandom::Range(1, 6);
    SetText(question.Get(), ArithmeticQuestion::Text(a, '+', b));
    listInt = UtilsArray::GetSortIntArray(a);
    if (list) list->SetData(listInt, false, true);
    listInt = UtilsArray::GetSortIntArray(b);
    if (list2) list2->SetData(listInt, false, true);
}

void AddWindow::OnClickCandy(int group, int i) {
    // The offset keeps the groups' keys apart: the first uses 0 to 5, and candy 2 of the second
    // becomes 2 + 7 = 9.
    const int count = clicked.Tap(group == 0 ? i : i + maxNum);
    // A count of 0 leaves the candy's number and the voice alone.
    if (count == 0) return;
    CgListView* l = List(group);
    // The list takes the candy's own index i, not the shifted key used for counting.
    CandyItems::ShowCount(l ? l->GetItem(i) : nullptr, count);
    NumberGameTools::PlayNumberSe(count, Voice());
}

// This window makes sure the banner's network is set up before it asks.
void AddWindow::ShowBanner() {
    ShellServices& ads = ShellServices::Get();
    ads.InitAds(ShellServices::kAdmob, false, false);
    ads.ShowBanner(ShellServices::kAdmob);
}

void AddWindow::HideBanner() {
    ShellServices& ads = ShellServices::Get();
    ads.InitAds(ShellServices::kAdmob, false, false);
    ads.HideBanner(ShellServices::kAdmob);
}

void AddWindow::DoDestroy() {
    // The shared handle is cleared before the base class tears the window down, so it no longer
    // names this window.
    inst_.Reset();
    NumberAnswerWindow::DoDestroy();
}
