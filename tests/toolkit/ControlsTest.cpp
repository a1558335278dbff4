// Buttons, toggles, bars, sliders, popup lists, grids and scroll views.
#include "ToolkitTestSupport.h"
#include "toolkit/Button.h"
#include "toolkit/DragScrollView.h"
#include "toolkit/Grid.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/PopupList.h"
#include "toolkit/ScrollView.h"
#include "toolkit/Slider.h"
#include "toolkit/Toggle.h"

namespace {
using namespace tktest;
using namespace toolkit;

// Adds scripted input to the UI fixture. The base is constructed before this member, so the engine
// exists when the pointer is tied to it. Tests line up presses, moves and keys on the pointer,
// then call Run to play them and look at the controls afterwards.
struct Controls : UiTest {
    PointerScript pointer{e.engine()};
};

TEST_F(Controls, ButtonTintsItsStatesAndClicksOnlyWhenInteractable) {
    Sprite* s = Box("Play", top, {0, 0}, 100, 50, Color{1, 0.5f, 0, 1});
    auto* b = s->gameObject().AddComponent<Button>();
    // A short fade, so that the few frames run below are enough for the tint to arrive at its
    // final colour.
    b->duration = 0.1f;
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    pointer.Down(Screen(0, 0));
    pointer.Run(e);
    e.RunFrames(5);
    EXPECT_EQ(b->state(), Button::State::Pressed);
    // The state's tint multiplies the colour the sprite had, here orange. It doesn't replace it,
    // and after the release the same orange comes back unchanged.
    EXPECT_EQ(s->color(), (b->pressed * Color{1, 0.5f, 0, 1}));
    pointer.Up(Screen(0, 0));
    pointer.Run(e);
    e.RunFrames(10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(s->color(), (Color{1, 0.5f, 0, 1}));
    b->SetInteractable(false);
    pointer.Tap(Screen(0, 0));
    pointer.Run(e);
    EXPECT_EQ(clicks, 1);
    // The disabled colour is expected as it stands, not multiplied by the sprite's orange as the
    // pressed one was.
    EXPECT_EQ(s->color(), b->disabledColor);
}

// A button without state sprites keeps the sprite its game set after it
// woke (a song button showing its song); one with state sprites swaps them.
TEST_F(Controls, AButtonSwapsOnlyTheSpritesItWasGiven) {
    Sprite* plain = Box("Song", top, {-200, 0}, 100, 50, Color{1, 1, 1, 1});
    plain->gameObject().AddComponent<Button>();
    // The name changes after AddComponent has woken the button. A button that restored its
    // remembered sprite without having any state sprites would undo this.
    plain->SetSpriteName("s2");
    Sprite* swapping = Box("Swap", top, {200, 0}, 100, 50, Color{1, 1, 1, 1});
    auto* b = swapping->gameObject().AddComponent<Button>();
    // One state sprite is enough to make the button manage the sprite. It then returns to "white",
    // which Box gave it and which it saw on waking, so the later "base" is lost.
    b->hoverSprite = "lit";
    swapping->SetSpriteName("base");
    for (Sprite* s : {plain, swapping}) {
        const glm::vec2 at = s == plain ? Screen(-200, 0) : Screen(200, 0);
        pointer.Move(at);
        pointer.Run(e);
        e.RunFrames(2);
        // (0, 300) is clear of both buttons, which are 50 tall around y 0, so this move ends the
        // hover.
        pointer.Move(Screen(0, 300));
        pointer.Run(e);
        e.RunFrames(2);
    }
    EXPECT_EQ(plain->spriteName(), "s2") << "hover and back leave it as the game set it";
    EXPECT_EQ(swapping->spriteName(), "white") << "back to the sprite it had when it woke";
}

// Freeing a hovered button calls its OnDisable, which tweens it back to
// normal and so adds tween components to the object being freed (a voice
// button left hovered when the app quits).
TEST_F(Controls, AHoveredButtonFreedWithItsObjectLeavesCleanly) {
    // Set up before anything happens, so a complaint logged while the object is being freed is
    // caught.
    LogCapture log;
    Sprite* s = Box("Voice", top, {0, 0}, 100, 50, Color{1, 1, 1, 1});
    auto* b = s->gameObject().AddComponent<Button>();
    // Scales that differ from the normal size give the button something to tween back from when it
    // is disabled.
    b->hoverScale = glm::vec3(1.1f);
    b->pressedScale = glm::vec3(0.9f);
    pointer.Move(Screen(0, 0));
    pointer.Run(e);
    ASSERT_EQ(b->state(), Button::State::Hover);
    // A handle can be asked whether its object still lives; the raw pointers s and b must not be
    // used after the object is freed.
    engine::Handle<engine::GameObject> go(&s->gameObject());
    e.world().Destroy(&s->gameObject());
    e.RunFrames(1);
    EXPECT_FALSE(go);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Controls, ToggleGroupKeepsOneOnAndNotifiesEachChange) {
    std::vector<Toggle*> t;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The boxes are 100 wide and 120 apart, so a tap at x 240 meets the third one alone.
        auto* go = &Box("T" + std::to_string(i), top, {120.0f * static_cast<float>(i), 0}, 100, 50, colors::white)->gameObject();
        auto* tg = go->AddComponent<Toggle>();
        tg->group = 7;
        // i is captured by value because the callback outlives the loop step. The entries read as
        // index and new state, such as "2+".
        tg->onChange.Add([&changes, i](Toggle& x) { changes.push_back(std::to_string(i) + (x.value() ? "+" : "-")); });
        t.push_back(tg);
    }
    t[0]->Set(true);
    pointer.Tap(Screen(240, 0));
    pointer.Tap(Screen(240, 0));  // clicking the one that is on keeps it on
    pointer.Run(e);
    EXPECT_EQ(Toggle::GetActiveToggle(7), t[2]);
    EXPECT_FALSE(t[0]->value());
    // The toggle that goes off reports before the one that comes on. The second tap on T2 adds no
    // entry, since its value didn't change.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    // A lone check box flips on every click.
    auto* check = Box("Check", top, {0, -200}, 50, 50, colors::white)->gameObject().AddComponent<Toggle>();
    pointer.Tap(Screen(0, -200));
    pointer.Run(e);
    EXPECT_TRUE(check->value());
    pointer.Tap(Screen(0, -200));
    pointer.Run(e);
    EXPECT_FALSE(check->value());
}

TEST_F(Controls, ProgressBarSnapsToStepsAndShowsTheValue) {
    auto* bar = Make("Bar")->AddComponent<ProgressBar>();
    Sprite* fill = Box("Fill", &bar->gameObject(), {0, 0}, 200, 20, colors::white, 0, false);
    Sprite* filled = Box("Filled", &bar->gameObject(), {0, 0}, 200, 20, colors::white, 0, false);
    filled->SetType(Sprite::Type::Filled);
    engine::GameObject* thumb = Make("Thumb", &bar->gameObject());
    bar->foregroundWidget = fill;
    bar->thumb = thumb;
    int notified = 0;
    bar->onChange.Add([&](ProgressBar&) { ++notified; });
    struct Case {
        int steps;
        // Five steps put the stops at multiples of 1 / (5 - 1) = 0.25. 0.37 / 0.25 is 1.48 and
        // rounds to stop 1, 0.25; 0.4 / 0.25 is 1.6 and rounds to stop 2, 0.5. With 0 steps
        // nothing snaps, but values are still held between 0 and 1.
        float set, expected;
    } cases[] = {{0, 0.37f, 0.37f}, {5, 0.37f, 0.25f}, {5, 0.4f, 0.5f}, {0, 7.0f, 1.0f}, {0, -1.0f, 0.0f}};
    for (const Case& c : cases) {
        bar->numberOfSteps = c.steps;
        bar->SetValue(c.set);
        EXPECT_FLOAT_EQ(bar->value(), c.expected);
        // An ordinary sprite is cut by its draw region, whose z is the right edge as a fraction of
        // the width.
        EXPECT_FLOAT_EQ(fill->drawRegion().z, c.expected);
        // The thumb follows the 200 wide foreground from its left edge at -100: for 0.25 it sits
        // at -50.
        EXPECT_NEAR(thumb->transform().localPosition().x, -100 + 200 * c.expected, 1e-3f);
    }
    // Each case ends on a value different from the one before it, hence one notification per case.
    EXPECT_EQ(notified, 5);
    bar->SetValue(0.0f);  // unchanged: no notification
    EXPECT_EQ(notified, 5);
    // A sprite of type Filled shows the value through its fill amount instead of its draw region.
    bar->foregroundWidget = filled;
    bar->SetValue(0.6f);
    EXPECT_FLOAT_EQ(filled->fillAmount(), 0.6f);
}

TEST_F(Controls, SliderTakesTheValueUnderThePointer) {
    engine::GameObject* go = Make("Slider");
    go->AddComponent<engine::BoxCollider>();
    auto* area = go->AddComponent<Widget>();
    area->SetDimensions(200, 40);
    // The collider takes its size from the widget, so this has to follow SetDimensions.
    area->ResizeCollider();
    Sprite* fill = Box("Fill", go, {0, 0}, 200, 20, colors::white, 0, false);
    auto* slider = go->AddComponent<Slider>();
    slider->foregroundWidget = fill;
    pointer.Tap(Screen(50, 0));
    pointer.Run(e);
    // The track is 200 wide and runs from -100 to 100. A tap at 50 is 150 units along, 150 / 200 =
    // 0.75; the drag below ends at -60, 40 units along, which is 0.2.
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
    pointer.Drag(Screen(50, 0), Screen(-60, 0));
    pointer.Run(e);
    EXPECT_NEAR(slider->value(), 0.2f, 0.01f);
    pointer.Key(engine::KeyCode::RightArrow);
    pointer.Run(e);
    // One press of the arrow key adds 0.125 to the 0.2 left by the drag.
    EXPECT_NEAR(slider->value(), 0.325f, 0.01f);
}

TEST_F(Controls, ADraggedThumbMovesTheSliderEvenWhenSetAfterCreation) {
    engine::GameObject* go = Make("Slider");
    auto* area = go->AddComponent<Widget>();
    area->SetDimensions(200, 40);
    Sprite* fill = Box("Fill", go, {0, 0}, 200, 20, colors::white, 0, false);
    Sprite* knob = Box("Thumb", go, {0, 0}, 30, 30, colors::white, 2);
    auto* slider = go->AddComponent<Slider>();  // Awake has run: the thumb comes later
    slider->foregroundWidget = fill;
    slider->thumb = &knob->gameObject();
    // At 0.5 the thumb belongs at x 0, and ForceUpdate puts it there. The drag has to start on the
    // thumb, so its place must be right before the pointer goes down.
    slider->SetValue(0.5f, false);
    slider->ForceUpdate();
    e.RunFrames(1);
    pointer.Drag(Screen(0, 0), Screen(100, 0));
    pointer.Run(e);
    // A drag of 100 units over a track of 200 adds 0.5 to the starting 0.5.
    EXPECT_NEAR(slider->value(), 1.0f, 0.01f);
}

TEST_F(Controls, PopupListOpensAboveEverythingSelectsAndCloses) {
    Sprite* s = Box("Language", top, {0, 100}, 200, 40, colors::white);
    auto* label = Make("Value", &s->gameObject())->AddComponent<Label>();
    auto* pop = s->gameObject().AddComponent<PopupList>();
    pop->items = {"中文", "粵語", "English"};
    pop->atlas = atlas;
    pop->backgroundSprite = pop->highlightSprite = "white";
    pop->textLabel = label;
    // The starting value is set before the callback is added, so chosen holds nothing but what the
    // taps below pick.
    pop->SetValue("中文", false);
    std::vector<std::string> chosen;
    pop->onChange.Add([&](PopupList& p) { chosen.push_back(p.value()); });
    // Something with a deep panel elsewhere: the list still draws and hits above it.
    Make("High")->AddComponent<Panel>()->SetDepth(50);

    pointer.Tap(Screen(0, 100));
    pointer.Run(e);
    ASSERT_TRUE(pop->isOpen());
    // The list gets a panel of its own, deeper than the deepest one in the scene; the 50 of "High"
    // is there to test that.
    EXPECT_GT(pop->dropObject()->GetComponent<Panel>()->depth(), 50);
    // Options below the widget, one row each; the second row is "粵語".
    auto* row = pop->dropObject()->Find("Options/1");
    ASSERT_NE(row, nullptr);
    // The row's place is read from the open list rather than worked out from sizes, so a change of
    // row height doesn't break the test.
    glm::vec3 c = row->transform().position();
    pointer.Tap(Screen(c.x + 40, c.y));
    pointer.Run(e);
    e.RunFrames(1);
    EXPECT_FALSE(pop->isOpen());
    EXPECT_EQ(pop->value(), "粵語");
    EXPECT_EQ(pop->index(), 1);
    EXPECT_EQ(label->text(), "粵語");
    EXPECT_EQ(chosen, std::vector<std::string>{"粵語"});
    // A press outside closes it without a change.
    pointer.Tap(Screen(0, 100));
    // The first tap opens the list again and this one lands far from it. The list closes and
    // chosen keeps its single entry.
    pointer.Tap(Screen(-500, -300));
    pointer.Run(e);
    e.RunFrames(1);
    EXPECT_FALSE(pop->isOpen());
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(Controls, GridLaysOutActiveChildrenInRowsOrColumns) {
    struct Case {
        Grid::Arrangement arrangement;
        int perLine;
        Pivot pivot;
        // Inactive children take no cell: child 2 moves into the second one. With two per line,
        // child 3 starts a new row 20 lower, or a new column 10 to the right when filling
        // vertically. With 0 there is no limit, so the three stand in one row from 0 to 20, moved
        // left by 10 to centre it.
        std::vector<glm::vec2> expected;  // children 0, 2, 3 (1 is inactive)
    } cases[] = {
        {Grid::Arrangement::Horizontal, 2, Pivot::TopLeft, {{0, 0}, {10, 0}, {0, -20}}},
        {Grid::Arrangement::Vertical, 2, Pivot::TopLeft, {{0, 0}, {0, -20}, {10, 0}}},
        {Grid::Arrangement::Horizontal, 0, Pivot::Center, {{-10, 0}, {0, 0}, {10, 0}}},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = Make("Grid");
        auto* grid = go->AddComponent<Grid>();
        grid->arrangement = c.arrangement;
        grid->maxPerLine = c.perLine;
        grid->pivot = c.pivot;
        grid->cellWidth = 10;
        grid->cellHeight = 20;
        std::vector<engine::GameObject*> kids;
        // The children start at (99, 99), which is no cell of any case, so one that Reposition
        // missed would show.
        for (int i = 0; i < 4; ++i) kids.push_back(Make(std::to_string(i), go, {99, 99}));
        kids[1]->SetActive(false);
        grid->Reposition();
        std::vector<glm::vec2> got;
        for (int i : {0, 2, 3}) got.emplace_back(kids[static_cast<std::size_t>(i)]->transform().localPosition());
        EXPECT_EQ(got, c.expected);
        e.world().Destroy(go);
    }
}

struct Scroll : Controls {
    engine::GameObject* view = Make("View");
    ScrollView* sv = nullptr;
    engine::GameObject* content = nullptr;
    // The panel gets its clip region before the scroll view is added. The 200 by 200 view is
    // centred on 0, so its top edge is at 100, and row 0, centred at 75 and 50 tall, touches that
    // edge. The last row's lower edge is at -400, 300 below the view's.
    void SetUp() override {
        auto* panel = view->AddComponent<Panel>();
        panel->SetClipping(Panel::Clipping::Clip);
        panel->SetBaseClipRegion({0, 0, 200, 200});
        sv = view->AddComponent<ScrollView>();
        // Ten rows of 50 from the top of the view down: 500 tall.
        content = Make("Content", view);
        for (int i = 0; i < 10; ++i) {
            Sprite* row = Box("Row" + std::to_string(i), content, {0, 75.0f - 50.0f * static_cast<float>(i)}, 200, 50,
                              colors::white);
            // The rows receive the press, so each needs this component to pass a drag on to the
            // scroll view.
            row->gameObject().AddComponent<DragScrollView>();
        }
    }
    // Scrolling moves the view's own transform, while the panel's clip offset moves by the
    // opposite amount. The visible window stays in place and the content slides through it.
    float Offset() const { return view->transform().localPosition().y; }
};

TEST_F(Scroll, DraggingAnItemScrollsAndSpringsBackPastTheEnd) {
    pointer.Drag(Screen(0, 0), Screen(0, 150));  // drag up: the content moves up
    pointer.Run(e);
    EXPECT_GT(Offset(), 100.0f);
    EXPECT_NEAR(view->GetComponent<Panel>()->clipOffset().y, -Offset(), 1e-3f);
    e.RunSeconds(3);
    EXPECT_FALSE(sv->isMoving());
    // 500 units of rows in a view of 200 leave 300 to scroll. The half unit allows for where the
    // spring comes to rest.
    EXPECT_LE(Offset(), 300.0f + 0.5f);  // the last row at the bottom at most
    // Dragged down past the start it springs back to the start.
    pointer.Drag(Screen(0, 0), Screen(0, -600), 10);
    pointer.Run(e);
    e.RunSeconds(3);
    EXPECT_NEAR(Offset(), 0.0f, 0.6f);
}

TEST_F(Scroll, MomentumCarriesOnAfterAQuickFlick) {
    pointer.Drag(Screen(0, -50), Screen(0, 50), 2);
    pointer.Run(e);
    float atRelease = Offset();
    e.RunSeconds(1);
    // No input follows the release, so any further movement is the momentum's.
    EXPECT_GT(Offset(), atRelease + 5);
}

TEST_F(Scroll, WheelStepsAndResetReturnToTheStart) {
    sv->scrollWheelStep = 80;
    pointer.Move(Screen(0, 0));
    pointer.Wheel(-2);
    pointer.Run(e);
    e.RunSeconds(2);
    // Two notches of 80 towards the end, given time to glide there.
    EXPECT_NEAR(Offset(), 160.0f, 0.6f);
    sv->ResetPosition();
    // No frames run between the call and the check: ResetPosition and SetDragAmount move the
    // content at once, without a spring.
    EXPECT_NEAR(Offset(), 0.0f, 1e-3f);
    sv->SetDragAmount(0, 1);
    EXPECT_NEAR(Offset(), 300.0f, 1e-3f);
}

// What lies past each side tells an arrow whether it can still move the
// list; a wheel step reports where it is heading, not where it is yet.
TEST_F(Scroll, OverhangIsWhatLiesPastEachSide) {
    // (left, bottom, right, top): 300 of the 500 rows hang out below the view.
    glm::vec4 o = sv->Overhang();
    EXPECT_NEAR(o.y, 300.0f, 0.6f);
    EXPECT_NEAR(o.w, 0.0f, 0.6f);
    EXPECT_NEAR(o.x, 0.0f, 0.6f);
    EXPECT_NEAR(o.z, 0.0f, 0.6f);
    sv->scrollWheelStep = 80;
    pointer.Move(Screen(0, 0));
    pointer.Wheel(-10);  // far past the end: held at it
    pointer.Run(e);
    // Ten notches of 80 would be 800, far more than the 300 available, so the target is held at
    // 300. The view must still be on its way here, or the next check would prove nothing about
    // reporting the target.
    EXPECT_TRUE(sv->isMoving());
    o = sv->Overhang();
    EXPECT_NEAR(o.y, 0.0f, 0.6f) << "still springing, already at the end";
    EXPECT_NEAR(o.w, 300.0f, 0.6f);
    e.RunSeconds(2);
    // Once it has come to rest the answer is the same as it was in flight.
    EXPECT_NEAR(sv->Overhang().w, 300.0f, 0.6f);
}

TEST_F(Scroll, AnItemScrolledOutOfViewTakesNoTap) {
    int clicks = 0;
    auto* row0 = content->Find("Row0");
    row0->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    sv->SetDragAmount(0, 1);
    e.RunFrames(1);
    pointer.Tap(Screen(0, 75 + 300));  // where row 0 now is: above the clip
    pointer.Run(e);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
