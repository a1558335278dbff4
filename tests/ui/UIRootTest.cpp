// The UI root, its layers, their depths and the input-catch counter.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "support/UITestKit.h"
#include "toolkit/Anchor.h"
#include "toolkit/Panel.h"
#include "toolkit/UICamera.h"
#include "toolkit/UIRoot.h"
#include "ui/overlay/CgMaskManager.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/root/AllUIConfigMono.h"
#include "ui/root/AllUIManager.h"
#include "ui/root/CgUIConfig.h"
#include "ui/root/MainUIManager.h"
#include "ui/root/MainUIPart.h"
#include "ui/root/UICatch.h"
#include "ui/window/WindowManager.h"

namespace {

using uitest::UITest;

// Builds the UI from its template, then checks how the managers find their layers, which depths
// they get and how they show, hide and block one another. AllUIManager is the shared registry by
// name. The two tests that need a different start create their own engine.
class UIRootTest : public UITest {
protected:
    void SetUp() override { uitest::InitUI(); }
};

TEST_F(UIRootTest, StartUpGivesTheLayersTheirFixedDepths) {
    struct Case {
        const char* name;
        int depth;
    };
    // The order matters more than the numbers: the mask at 27 lies just under the windows at 28,
    // message boxes at 125 cover the loading screen at 120, and the black screen at 200 covers
    // them all.
    for (Case c : {Case{"MainUIManager", 10}, Case{"WindowsManager", 28}, Case{"CgMaskManager", 27},
                   Case{"CgLoadingManager", 120}, Case{"BlackScreen", 200}, Case{"MessageBoxManager", 125}})
        EXPECT_EQ(AllUIManager::GetDepth(c.name), c.depth) << c.name;
    // An unknown or empty name gives 0 and is not an error.
    EXPECT_EQ(AllUIManager::GetDepth("NoSuchManager"), 0);
    EXPECT_EQ(AllUIManager::GetDepth(""), 0);
}

TEST_F(UIRootTest, TheRootTemplateCarriesLayersAnchorsCameraAndBlackScreen) {
    engine::GameObject* root = CgUIConfig::AllUI();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "AllUI");
    for (const char* path : {"MainUI", "Windows", "MessageBox", "MessageBox/FullBg", "LoadingUI"})
        EXPECT_NE(root->Find(path), nullptr) << path;
    // The anchor types run from 0 to 8, so the cast covers all nine. The name in the message tells
    // which one is missing.
    for (int t = 0; t <= 8; ++t) {
        auto type = static_cast<AllUIManager::AnchorType>(t);
        EXPECT_NE(AllUIManager::GetAnchor(type), nullptr) << AllUIManager::AnchorName(type);
    }
    ASSERT_NE(AllUIManager::getUICamera(), nullptr);
    EXPECT_FLOAT_EQ(AllUIManager::getUICamera()->camera()->depth, 10);
    AllUIConfigMono* config = AllUIManager::ConfigMono();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->BlackPanel);
    EXPECT_TRUE(config->BlackTexture);
    EXPECT_FALSE(AllUIManager::MainUI()->activeSelf());  // hidden at start
    EXPECT_FLOAT_EQ(CgUIConfig::TransFormScale(), 1.0f);
}

TEST_F(UIRootTest, AddingUnderOneNameKeepsTheSecondManager) {
    AllUIManager::AddPanel("Twice", &MainUIManager::inst());
    AllUIManager::AddPanel("Twice", &WindowManager::inst());
    EXPECT_EQ(AllUIManager::GetPanel("Twice"), &WindowManager::inst());
    // An empty name and a null manager are both refused, so neither leaves an entry behind.
    AllUIManager::AddPanel("", &MainUIManager::inst());
    AllUIManager::AddPanel("Nothing", nullptr);
    EXPECT_EQ(AllUIManager::GetPanel(""), nullptr);
    EXPECT_EQ(AllUIManager::GetPanel("Nothing"), nullptr);
}

TEST_F(UIRootTest, EveryMaskOutNeedsItsOwnRemoval) {
    UICatch& c = UICatch::inst();
    // Closing a mask when none is open must leave the counter alone; a count below zero would let
    // a later mask fail to block input.
    CgMaskManager::inst().CallBack();  // the stack is empty: nothing out
    ASSERT_TRUE(c.IsCanInput());
    c.AddCatchCount();
    c.AddCatchCount();
    c.RemoveCatchCount();
    // Two added and one removed leaves one, so input is still blocked.
    EXPECT_FALSE(c.IsCanInput());
    c.RemoveCatchCount();
    EXPECT_TRUE(c.IsCanInput());

    // After Init(false) the counter no longer counts: adding leaves it at 0 and input stays open.
    AllUIManager::Init(false);
    c.AddCatchCount();
    EXPECT_EQ(c.catchCount, 0);
    EXPECT_TRUE(c.IsCanInput());
}

// Asks for a layer path that the template lacks, which forces parent() to make an object.
class NamedAfterItself : public CgUIPanelBase {
public:
    NamedAfterItself() : CgUIPanelBase("NamedAfterItself") {}
    std::string GetParentName() const override { return "AllUI/NotInTheTemplate"; }
};

TEST_F(UIRootTest, AManagerWithoutItsLayerMakesAnObjectNamedAfterItsClass) {
    NamedAfterItself m;
    engine::GameObject* go = m.parent();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "NamedAfterItself");
    // The object is made once and kept; a second call does not create another.
    EXPECT_EQ(m.parent(), go);
    EXPECT_EQ(m.depth(), -1);  // no panel on it
}

TEST_F(UIRootTest, ExclusivePanelsHideEachOther) {
    MainUIManager& main = MainUIManager::inst();
    WindowManager& windows = WindowManager::inst();
    // No rival has been registered for this panel yet, so showing it logs the missing key.
    AllUIManager::ShowPanel(&main);
    EXPECT_TRUE(Logged("key is not in the dictionary,key=MainUIManager"));
    AllUIManager::SetHostilityPanel(&main, &windows);
    // The pair is registered twice on purpose. A duplicate entry would hide the windows twice and
    // raise the count below to 2.
    AllUIManager::SetHostilityPanel(&main, &windows);
    int hidden = 0;
    windows.OnHide = [&] { ++hidden; };
    AllUIManager::ShowPanel(&main);
    EXPECT_TRUE(main.parent()->activeSelf());
    EXPECT_FALSE(windows.parent()->activeSelf());
    EXPECT_EQ(hidden, 1);
    // One registration works both ways: showing the windows hides the main panel too.
    AllUIManager::ShowPanel(&windows);
    EXPECT_FALSE(main.parent()->activeSelf());
}

TEST_F(UIRootTest, MainUIPartsStackAboveTheLayerDepth) {
    MainUIManager& m = MainUIManager::inst();
    auto* a = world().CreateGameObject("a");
    a->AddComponent<toolkit::Panel>();
    auto* pa = a->AddComponent<MainUIPart>();
    auto* b = world().CreateGameObject("b");
    b->AddComponent<toolkit::Panel>();
    auto* pb = b->AddComponent<MainUIPart>();
    m.addUI(pa);
    m.addUI(pb);
    EXPECT_EQ(a->parent(), m.parent());
    // The first part takes the depth of the layer itself, 10, and each later one lies one higher.
    EXPECT_EQ(pa->depth(), 10);
    EXPECT_EQ(pb->depth(), 11);
    EXPECT_TRUE(pb->isTop());
    // The part is moved, not listed twice: pb drops from 11 to 10 and pa takes 11.
    m.addUI(pa);  // listed again: to the top
    EXPECT_EQ(pb->depth(), 10);
    EXPECT_EQ(pa->depth(), 11);
    // Removing a part hides its object without destroying it, and the next one down becomes the
    // top.
    m.removeUI(pa);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(m.top(), pb);
}

TEST(UIRootRuns, ANewEngineRunGetsFreshManagers) {
    {
        // The inner scope ends the first engine before the second starts, so the two runs do not
        // overlap.
        testsupport::TestEngine first({.sdl = true});
        uitest::LinkBuiltResources(first.resourcesDir().path());
        uitest::InitUI();
        MessageBoxManager::inst().ShowMessageBoxOneBtn("one", "好", {});
        MessageBoxManager::inst().ShowMessageBoxOneBtn("two", "好", {});
        // The first run is left with one box on screen and one waiting, so there is something that
        // could leak into the next.
        ASSERT_EQ(MessageBoxManager::inst().msgs.size(), 1u);
    }
    testsupport::TestEngine second({.sdl = true});
    uitest::LinkBuiltResources(second.resourcesDir().path());
    uitest::InitUI();
    EXPECT_TRUE(MessageBoxManager::inst().msgs.empty());
    EXPECT_EQ(MessageBoxManager::inst().CurrentMsgBox(), nullptr);
    // A layer pointer kept from the first run would refer to a destroyed object, so being live
    // shows that it was looked up anew.
    EXPECT_TRUE(engine::IsLive(WindowManager::inst().parent()));
    EXPECT_EQ(AllUIManager::GetDepth("WindowsManager"), 28);
}

TEST(UIRootWithoutTemplate, BuildsAPlainRootWithACamera) {
    // LinkBuiltResources() is not called, so the root template cannot be found and the fallback
    // has to build one.
    testsupport::TestEngine e({.sdl = true});  // an empty resources folder
    toolkit::UIRoot* root = AllUIManager::getRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject().name(), "AllUI");
    EXPECT_NE(AllUIManager::getUICamera(), nullptr);
    // The managers still work: their layers are made on demand.
    EXPECT_NE(WindowManager::inst().parent(), nullptr);
    // The config component comes with the template, so the plain root has none and callers must
    // expect null.
    EXPECT_EQ(AllUIManager::ConfigMono(), nullptr);
}

}  // namespace
