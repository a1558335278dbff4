// The list view: filling, recycling, selection and item clicks.
#include <gtest/gtest.h>

#include <any>
#include <numeric>

#include "assets/AssetManager.h"
#include "support/UITestKit.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/Label.h"
#include "toolkit/PopupList.h"
#include "toolkit/Sprite.h"
#include "ui/components/list/CgListView.h"
#include "ui/components/list/CgPopList.h"
#include "ui/root/CgUIConfig.h"

namespace {

using uitest::UITest;

// A list of sprites with a label and a selection marker, three per row.
constexpr const char* kListTemplate = R"({"name": "list", "children": [
  {"name": "Scroll View", "components": [
     {"Panel": {"depth": 60, "clipping": "Clip", "clipRegion": [0, 0, 900, 500]}},
     {"ScrollView": {"movement": "Vertical"}}],
   "children": [
     {"name": "Grid", "components": [{"Grid": {"maxPerLine": 3, "cellWidth": 220, "cellHeight": 120}}], "children": [
       {"name": "Item", "components": [
          {"Sprite": {"atlas": "Common", "sprite": "btn_blue", "width": 200, "height": 100}},
          {"CgListItem": {"BeselectedObj": {"ref": "Scroll View/Grid/Item/mark"}}}],
        "children": [
          {"name": "txt", "components": [{"Label": {"text": "", "depth": 2}}]},
          {"name": "mark", "components": [{"Sprite": {"atlas": "Common", "sprite": "select_frame", "width": 210,
                                                      "height": 110, "depth": 3}}]}]}]}]}]})";

// An item that notes every change of its selection look.
class MarkCountingItem : public CgListItem {
public:
    // Static because the items are created from a template by type name, which leaves a test no
    // instance to hand a list to. It outlives a single test and has to be cleared.
    static inline std::vector<std::pair<int, bool>> marks;
    // Notes the call first and then lets the base class do the real work, so the mark still
    // changes as with a plain item.
    void BeSeleceted(bool flag, const std::any& param = {}) override {
        marks.emplace_back(Index, flag);
        CgListItem::BeSeleceted(flag, param);
    }
};

// Takes the normal template and swaps the component's type name, so both lists differ in nothing
// but the item class. The quotes are part of the match, and only the first hit is replaced.
std::string CountingTemplate() {
    std::string t = kListTemplate;
    t.replace(t.find("\"CgListItem\""), std::string("\"CgListItem\"").size(), "\"MarkCountingItem\"");
    return t;
}

class ListViewTest : public UITest {
protected:
    // The counting item is registered and both templates are written before a list is built, since
    // loading a template needs its file and the types it names.
    void SetUp() override {
        uitest::InitUI();
        toolkit::ComponentRegistry::Register<MarkCountingItem>("MarkCountingItem", {}, "CgListItem");
        MarkCountingItem::marks.clear();
        WriteResource("UI/Test/list.tpl", kListTemplate);
        WriteResource("UI/Test/countinglist.tpl", CountingTemplate());
        Build("UI/Test/list");
    }
    // Runs once from SetUp and again in a test that wants another template; the callbacks are
    // wired anew each time because they belong to the list object.
    void Build(const std::string& path) {
        if (list) list->Dispose();  // its items must not catch the taps meant for the new one
        list = std::make_unique<CgListView>();
        list->setURL(path);
        // A failed assert leaves only this function. The caller would go on with a list that has
        // no callbacks.
        ASSERT_NE(list->display(), nullptr);
        list->display()->SetParent(CgUIConfig::AllUI(), false);
        // Files the label under a key, which the display callback then uses to find it.
        list->OnItemInit = [this](CgListItem* item) {
            ++inits;
            item->AddUIComponent("txt", item->GetChild<toolkit::Label>("txt"));
        };
        // Expects int elements: any_cast throws on another type, so a test with different data has
        // to replace this callback first.
        list->OnItemDisplay = [this](CgListItem* item, const std::any& data) {
            ++displays;
            if (auto* label = item->GetUIComponent<toolkit::Label>("txt"))
                label->SetText(data.has_value() ? std::to_string(std::any_cast<int>(data)) : "");
        };
        list->ClickItemEvent = [this](int index) { clicked.push_back(index); };
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto* go : list->Items_go()) out.push_back(go->name());
        return out;
    }
    std::vector<int> Selection() const { return list->CurrentSelectedIndexs(); }
    // Only for an index that has an item, as GetItem returns null for the others.
    bool Marked(int index) { return list->GetItem(index)->BeselectedObj->activeSelf(); }
    // The wait outlasts the click cool-down, so successive calls all count. A tap 0.3 s after
    // another is ignored.
    void Click(int index) {
        RunSeconds(0.6);
        Tap(list->getItemGo(index));
    }

    std::unique_ptr<CgListView> list;
    int inits = 0, displays = 0;
    std::vector<int> clicked;
};

// Three elements make three clones, five reuse those and add two, and two keep the front pair and
// pool the other three. The clone counter therefore stops at 5.
TEST_F(ListViewTest, RefillingReusesItemsFrontFirstAndClonesOnlyWhatIsMissing) {
    list->SetData(std::vector<int>{10, 11, 12});
    EXPECT_EQ(Names(), (std::vector<std::string>{"0", "1", "2"}));
    list->SetData(std::vector<int>{20, 21, 22, 23, 24});
    EXPECT_EQ(Names(), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    engine::GameObject* first = list->getItemGo(0);
    engine::GameObject* second = list->getItemGo(1);
    list->SetData(std::vector<int>{30, 31});
    EXPECT_EQ(list->getItemGo(0), first);
    EXPECT_EQ(list->getItemGo(1), second);
    EXPECT_EQ(list->i, 5);  // five clones in all
    EXPECT_EQ(list->RemoveItems_go().size(), 3u);
    for (auto* pooled : list->RemoveItems_go()) EXPECT_FALSE(pooled->activeSelf());
    // The reused second item held 21 before; it has to show the new element's text.
    EXPECT_EQ(list->GetItem(1)->GetChild<toolkit::Label>("txt")->text(), "31");
    EXPECT_EQ(list->GetItem(1)->Index, 1);
    EXPECT_FALSE(list->TemplateItem()->gameObject().activeSelf());
}

// A long list keeps objects only for the cells near the view and the
// block's corners: 100,000 elements bind about as many items as a short
// list, and scrolling rebinds them to the elements coming into view.
TEST_F(ListViewTest, ALongListBindsOnlyTheCellsNearTheView) {
    std::vector<int> data(100000);
    // Element k holds the value k, so an item's text tells which element it is bound to.
    std::iota(data.begin(), data.end(), 0);
    list->SetData(data);
    ASSERT_TRUE(list->Windowed());
    EXPECT_EQ(list->Length(), 100000);
    // A 500-unit view over 120-unit rows touches at most six rows, or 18 items at three per row.
    // The bound of 40 leaves room for corners and a margin.
    EXPECT_LE(list->Items_go().size(), 40u);
    auto text = [this](int index) { return list->GetItem(index)->GetChild<toolkit::Label>("txt")->text(); };
    ASSERT_NE(list->GetItem(0), nullptr);
    EXPECT_EQ(text(0), "0");
    // A valid index can still have no item in a long list, so callers must check for null.
    EXPECT_EQ(list->GetItem(50000), nullptr);
    // With three per row, 99999 = 33333 * 3 sits alone in the last row.
    ASSERT_NE(list->GetItem(99999), nullptr) << "a corner, so that the view measures the whole block";
    EXPECT_TRUE(list->View()->shouldMoveVertically());

    // Half way down the elements there have items, with their data and index.
    list->View()->SetDragAmount(0, 0.5f);
    std::vector<int> near;
    // Searches a wide band around the middle, since the exact rows that get items depend on the
    // view's height and margin.
    for (int k = 49000; k <= 51000; ++k)
        if (list->GetItem(k)) near.push_back(k);
    ASSERT_FALSE(near.empty());
    EXPECT_LE(near.size(), 30u);
    // Taken from the centre of the run, away from cells bound just outside the view, because it
    // has to be tapped below.
    const int middle = near[near.size() / 2];
    EXPECT_EQ(text(middle), std::to_string(middle));
    EXPECT_EQ(list->GetItem(middle)->Index, middle);
    EXPECT_EQ(list->getIndex(list->getItemGo(middle)), middle);
    EXPECT_LE(list->i, 80) << "items are recycled, not cloned for every element";
    // A tap there, through the real input path, reports the element's index.
    Click(middle);
    EXPECT_EQ(clicked, std::vector<int>{middle});
    EXPECT_EQ(Selection(), std::vector<int>{middle});
    EXPECT_TRUE(Marked(middle));

    list->View()->SetDragAmount(0, 1);
    // 99998 = 33332 * 3 + 2 is the last column of the row before the final one.
    ASSERT_NE(list->GetItem(99998), nullptr);
    EXPECT_EQ(text(99998), "99998");
    // A short list again binds every element.
    list->SetData(std::vector<int>{1, 2, 3});
    // Length and the number of items agree again, whereas the long list had 100,000 elements and
    // at most 40 items.
    EXPECT_FALSE(list->Windowed());
    EXPECT_EQ(list->Length(), 3);
    EXPECT_EQ(list->Items_go().size(), 3u);
    EXPECT_EQ(text(2), "3");
}

TEST_F(ListViewTest, NoListKeepsTheContentsAndAnEmptyOneHidesEverything) {
    list->SetData(std::vector<int>{1, 2});
    // A null list means no new data and leaves both items alone; the empty list further down means
    // no elements and pools them.
    list->SetData(static_cast<const std::vector<int>*>(nullptr));
    EXPECT_EQ(list->Length(), 2);
    list->SetData(std::vector<int>{});
    EXPECT_EQ(list->Length(), 0);
    EXPECT_EQ(list->RemoveItems_go().size(), 2u);
    EXPECT_EQ(list->GetItem(-1), nullptr);
    EXPECT_EQ(list->GetItem(0), nullptr);
    EXPECT_EQ(list->CurrentIndex(), -1);
}

TEST_F(ListViewTest, NothingElementsAreSkippedInTheGenericForm) {
    std::vector<std::optional<std::string>> names{"a", std::nullopt, "c"};
    // The fixture's callback casts to int and would throw on these elements.
    list->OnItemDisplay = {};
    list->SetData(names);
    // The gap closes: "c" was third in the input but gets index 1, so indices count the kept
    // elements and not the source positions.
    EXPECT_EQ(list->Length(), 2);
    // The item stores the optional itself, so the cast has to name that type and not std::string.
    EXPECT_EQ(std::any_cast<std::optional<std::string>>(list->GetItem(1)->Data), "c");
}

TEST_F(ListViewTest, InitRunsBeforeEachDisplayWithTheIndexSet) {
    std::vector<std::pair<char, int>> order;
    list->OnItemInit = [&](CgListItem* item) { order.push_back({'i', item->Index}); };
    list->OnItemDisplay = [&](CgListItem* item, const std::any&) { order.push_back({'d', item->Index}); };
    list->SetData(std::vector<int>{7, 8});
    // Both inits come before the first display, and both see index 0. Only the display callback
    // sees 0 and then 1, so an init handler must not tell items apart by Index.
    EXPECT_EQ(order, (std::vector<std::pair<char, int>>{{'i', 0}, {'i', 0}, {'d', 0}, {'d', 1}}));
}

// The selection type is left at its default here. Clicking 4 replaces 2 in the selection and hides
// its mark, yet both clicks are still reported.
TEST_F(ListViewTest, OneModeKeepsOnlyTheLastClickedItem) {
    list->SetData(std::vector<int>{0, 1, 2, 3, 4});
    Click(2);
    Click(4);
    EXPECT_EQ(Selection(), std::vector<int>{4});
    EXPECT_FALSE(Marked(2));
    EXPECT_TRUE(Marked(4));
    EXPECT_EQ(clicked, (std::vector<int>{2, 4}));
    EXPECT_TRUE(list->GetItem(4)->IsSelected());
}

TEST_F(ListViewTest, MoreModeCollectsClicksAndUnselectingClearsThem) {
    list->selectedType = CgListView::SelectedType::More;
    list->SetData(std::vector<int>{0, 1, 2, 3});
    Click(1);
    Click(3);
    Click(1);
    // A second click on 1 appends another entry; it does not toggle the first one off.
    EXPECT_EQ(Selection(), (std::vector<int>{1, 3, 1}));
    int hidden = 0;
    // Switched on by hand, so that the check below sees a real hiding whatever the repeated click
    // did to the mark.
    list->GetItem(1)->BeselectedObj->SetActive(true);
    list->UnSelected();
    EXPECT_TRUE(Selection().empty());
    EXPECT_FALSE(Marked(1));
    EXPECT_FALSE(Marked(3));
    (void)hidden;
}

TEST_F(ListViewTest, UnselectingHidesTheMarkOfEverySelectionEntryInOrder) {
    Build("UI/Test/countinglist");
    list->selectedType = CgListView::SelectedType::More;
    list->SetData(std::vector<int>{0, 1, 2, 3});
    // Makes sure the swapped template took effect; with plain items the record of marks would stay
    // empty.
    ASSERT_NE(list->GetItem<MarkCountingItem>(1), nullptr);
    Click(1);
    Click(3);
    Click(1);
    // Drops the entries made by the clicks, leaving only what UnSelected does.
    MarkCountingItem::marks.clear();
    list->UnSelected();
    // The selection is 1, 3, 1, and the look is cleared once per entry, so item 1 is told twice.
    EXPECT_EQ(MarkCountingItem::marks, (std::vector<std::pair<int, bool>>{{1, false}, {3, false}, {1, false}}));
    EXPECT_EQ(list->GetItems<MarkCountingItem>().size(), 4u);
}

TEST_F(ListViewTest, ItemClicksHaveACoolDownAndCanBeSwitchedOff) {
    list->SetData(std::vector<int>{0, 1});
    // Taps directly because Click would wait out the very cool-down that is tested here.
    RunSeconds(0.6);
    Tap(list->getItemGo(0));
    RunFrames(7);  // 0.3 s after the first
    Tap(list->getItemGo(0));
    EXPECT_EQ(clicked, std::vector<int>{0});
    list->IsCanSelected = false;
    Click(1);
    // Switching selection off stops new clicks but keeps what was selected before.
    EXPECT_EQ(Selection(), std::vector<int>{0});
    EXPECT_EQ(clicked, std::vector<int>{0});
}

TEST_F(ListViewTest, ItemsBoundWithoutClicksTakeNoneAndDoNotScroll) {
    // The third argument turns clicks off, and with them the drag component. A later fill with the
    // default arguments brings it back.
    list->SetData(std::vector<int>{0, 1}, false, false);
    Click(0);
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(list->getItemGo(0)->GetComponent<toolkit::DragScrollView>(), nullptr);
    list->SetData(std::vector<int>{0, 1});
    EXPECT_NE(list->getItemGo(0)->GetComponent<toolkit::DragScrollView>(), nullptr);
}

TEST_F(ListViewTest, RefillingDropsOneSelectionEntryPerPooledItem) {
    list->selectedType = CgListView::SelectedType::More;
    list->SetData(std::vector<int>{0, 1, 2});
    Click(1);
    Click(1);
    list->refresh(false);
    // A refresh with false keeps the selection whole, including the double entry.
    EXPECT_EQ(Selection(), (std::vector<int>{1, 1}));
    list->SetData(std::vector<int>{5, 6, 7});
    // The refill pools the old items, and pooling item 1 removes one entry for it, not both: {1,
    // 1} becomes {1}. Passing true as the second argument empties the selection.
    EXPECT_EQ(Selection(), std::vector<int>{1});
    list->SetData(std::vector<int>{5, 6, 7}, true);
    EXPECT_TRUE(Selection().empty());
}

TEST_F(ListViewTest, RemovingAnItemPoolsItAndSetSelectedActsAsAClick) {
    list->SetData(std::vector<int>{0, 1, 2});
    engine::GameObject* middle = list->getItemGo(1);
    list->removeItem(1);
    // An index out of range changes nothing: the length stays at 2.
    list->removeItem(7);
    EXPECT_EQ(list->Length(), 2);
    EXPECT_EQ(list->RemoveItems_go().front(), middle);
    EXPECT_EQ(list->getIndex(middle), -1);
    // Reports through the same event as a tap, with no input and no wait beforehand.
    list->SetSelected(1);
    EXPECT_EQ(clicked, std::vector<int>{1});
}

TEST_F(ListViewTest, AnItemKnowsItsSubWidgetsByName) {
    list->SetData(std::vector<int>{0});
    CgListItem* item = list->GetItem(0);
    EXPECT_NE(item->GetUIComponent<toolkit::Label>("txt"), nullptr);
    // A key that exists with a component of another type gives null, just like an unknown key.
    EXPECT_EQ(item->GetUIComponent<toolkit::Sprite>("txt"), nullptr);  // another kind
    EXPECT_EQ(item->GetUIComponent<toolkit::Label>("never"), nullptr);
    EXPECT_TRUE(Logged("key is not in the dictionary,key=never"));
}

// With no popup attached the getters have to give neutral values instead of reaching for one.
TEST(PopList, WithoutAPopupEverythingIsEmpty) {
    CgPopList p;
    EXPECT_TRUE(p.List().empty());
    EXPECT_EQ(p.Count(), 0);
    EXPECT_EQ(p.index(), -1);
    EXPECT_EQ(p.value(), "");
}

TEST_F(ListViewTest, APopListFollowsItsPopup) {
    engine::GameObject* go = world().CreateGameObject("pop");
    go->AddComponent<toolkit::PopupList>();
    CgPopList p;
    int changes = 0;
    // Set before the options are filled in, so the single change counted at the end shows that
    // init and addItem raise none.
    p.OnChange = [&] { ++changes; };
    p.setDisplay(go);
    p.init({"21:00", "22:00"});
    p.addItem("23:00");
    EXPECT_EQ(p.Count(), 3);
    EXPECT_EQ(p.index(), -1);
    p.self->SetValue("22:00");
    // "22:00" is the second of three options. Until a value is chosen the index is -1, even though
    // options exist.
    EXPECT_EQ(p.index(), 1);
    EXPECT_EQ(p.value(), "22:00");
    EXPECT_EQ(changes, 1);
}

}  // namespace
