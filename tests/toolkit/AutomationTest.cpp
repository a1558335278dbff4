// What the automation runner reads from the UI.
#include "ToolkitTestSupport.h"
#include "engine/World.h"
#include "toolkit/Automation.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"

namespace {
using namespace tktest;
using namespace toolkit;

// With a window of 1280 by 720 the centre is pixel (640, 360). Design units grow upwards and
// pixels downwards, so (100, 50) lands on 640 + 100 and 360 - 50.
TEST_F(UiTest, LocatesTheWidgetCentreInWindowPixels) {
    Sprite* s = Box("Close", Make("Window"), {100, 50}, 40, 40, colors::white);
    s->SetPivot(Pivot::BottomLeft);  // the rectangle stays; its centre is still (100, 50)
    auto p = LocateWidget(e.world(), "UIRoot/Window/Close");
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 740, 0.01f);
    EXPECT_NEAR(p->y, 310, 0.01f);
    // Twice the window: twice the pixels per design unit.
    e.engine().SetWindowSize(2560, 1440);
    p = LocateWidget(e.world(), "UIRoot/Window/Close");
    EXPECT_NEAR(p->x, 1280 + 200, 0.01f);
    EXPECT_NEAR(p->y, 720 - 100, 0.01f);
    // z holds the width: 40 design units at two pixels each.
    auto r = ScreenRectOf(s->gameObject());
    EXPECT_NEAR(r->z, 80, 0.01f);
    EXPECT_FALSE(LocateWidget(e.world(), "UIRoot/Window/Open"));
    // The path still names the object, but being inactive is enough to make the lookup come back
    // empty, just like the unknown path above.
    s->gameObject().SetActive(false);
    EXPECT_FALSE(LocateWidget(e.world(), "UIRoot/Window/Close"));
}

TEST_F(UiTest, DescribesWhatAWidgetShows) {
    engine::GameObject* layer = Make("Windows");
    // The panel's depth (28) and the sprite's own (3) differ on purpose, so a mix-up between
    // "panelDepth" and "depth" would show.
    layer->AddComponent<Panel>()->SetDepth(28);
    Sprite* s = Box("Play", layer, {0, 0}, 120, 40, colors::white, 3);
    s->SetAlpha(0.5f);
    s->gameObject().AddComponent<Button>();
    auto* caption = Make("Text", &s->gameObject())->AddComponent<Label>();
    caption->SetText("开始");
    auto state = WidgetState(s->gameObject());
    EXPECT_EQ(state["active"], true);
    EXPECT_EQ(state["Sprite"]["sprite"], "white");
    EXPECT_EQ(state["Sprite"]["atlas"], "test");
    EXPECT_EQ(state["Sprite"]["depth"], 3);
    // The comparison is exact; 0.5 has an exact binary form, so storing it as JSON loses nothing.
    EXPECT_EQ(state["Sprite"]["alpha"], 0.5f);
    EXPECT_EQ(state["Sprite"]["panel"], "UIRoot/Windows");
    EXPECT_EQ(state["Sprite"]["panelDepth"], 28);
    EXPECT_EQ(state["Button"]["state"], "normal");
    // The label of a button is found below it.
    EXPECT_EQ(LabelText(e.world(), "UIRoot/Windows/Play"), "开始");
    EXPECT_EQ(LabelText(e.world(), "UIRoot/Windows/Play/Text"), "开始");
    EXPECT_FALSE(LabelText(e.world(), "UIRoot/Camera"));
    // A component with nothing to report must add no key at all, not an empty entry under its
    // name.
    nlohmann::ordered_json other;
    DescribeComponent(*e.world().Find("UIRoot/Camera")->components().front(), other);
    EXPECT_TRUE(other.empty());
}

TEST_F(UiTest, ATapAtALocatedWidgetMeetsWhateverLiesOnTop) {
    int clicks = 0;
    Sprite* b = Box("Button", top, {0, 0}, 100, 100, colors::white);
    b->gameObject().AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    PointerScript pointer(e.engine());
    auto at = LocateWidget(e.world(), "UIRoot/Button");
    pointer.Tap(*at);
    pointer.Run(e);
    EXPECT_EQ(clicks, 1);
    engine::GameObject* maskLayer = Make("Mask");
    maskLayer->AddComponent<Panel>()->SetDepth(27);
    // The blocker is fully transparent yet still takes the tap: hits go by depth and area, not by
    // what can be seen.
    Box("Blocker", maskLayer, {0, 0}, 2000, 2000, colors::clear);
    // Being covered doesn't stop a widget from being located. The tap goes to the same pixel as
    // before, meets the blocker first, and the count stays at 1.
    pointer.Tap(*LocateWidget(e.world(), "UIRoot/Button"));
    pointer.Run(e);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
