// The UI camera's hit test and event dispatch, through the real input path.
#include "ToolkitTestSupport.h"
#include "toolkit/EventListener.h"
#include "toolkit/Panel.h"
#include "toolkit/UICamera.h"

namespace {
using namespace tktest;
using toolkit::EventListener;
using toolkit::Panel;

// Records every event an object's listener receives, in order.
struct Recorder {
    // One list shared by all attached objects, so a test checks the order between objects as well
    // as within one. Entries read name:kind, with a third part for drops, scrolls and keys, such
    // as "B:scroll:2".
    std::vector<std::string> events;
    // The name is copied into each handler, so later renaming of the object does not change its
    // entries. The handlers also hold a pointer to this recorder, so it must stay where it is
    // while events are dispatched.
    void Attach(engine::GameObject* go) {
        auto* l = EventListener::Get(go);
        std::string n = go->name();
        l->onPress.Add([this, n](engine::GameObject*, bool d) { events.push_back(n + (d ? ":press" : ":release")); });
        l->onClick.Add([this, n](engine::GameObject*) { events.push_back(n + ":click"); });
        l->onDoubleClick.Add([this, n](engine::GameObject*) { events.push_back(n + ":double"); });
        l->onDragStart.Add([this, n](engine::GameObject*) { events.push_back(n + ":dragstart"); });
        l->onDrag.Add([this, n](engine::GameObject*, glm::vec2) {
            // A run of drags on one object is kept as a single entry, so the expected text does
            // not depend on how many moves a drag is split into. A different event in between
            // starts a new entry.
            if (events.empty() || events.back() != n + ":drag") events.push_back(n + ":drag");
        });
        l->onDragEnd.Add([this, n](engine::GameObject*) { events.push_back(n + ":dragend"); });
        l->onDrop.Add([this, n](engine::GameObject*, engine::GameObject* d) {
            events.push_back(n + ":drop:" + (d ? d->name() : "none"));
        });
        // The cast drops the fraction towards zero: 2.0 is written as 2, and 0.5 would be written
        // as 0.
        l->onScroll.Add([this, n](engine::GameObject*, float s) { events.push_back(n + ":scroll:" + std::to_string(int(s))); });
        l->onKey.Add([this, n](engine::GameObject*, engine::KeyCode k) {
            events.push_back(n + ":key:" + engine::KeyCodeName(k));
        });
    }
    std::string Joined() const {
        std::string s;
        for (auto& e : events) s += (s.empty() ? "" : " ") + e;
        return s;
    }
};

struct Events : UiTest {
    PointerScript pointer{e.engine()};
    Recorder rec;
    // Takes a screen point, so design coordinates go through Screen() first. It asks the camera
    // directly, without sending input, and turns an empty result into "none".
    std::string HitName(glm::vec2 screen) {
        auto hit = toolkit::UICamera::Raycast(screen);
        return hit ? hit->object->name() : "none";
    }
};

TEST_F(Events, TopmostByPanelDepthThenWidgetDepthThenTreeOrder) {
    struct Case {
        const char* what;
        int lowDepth, highDepth;  // widget depths of "A" (made first) and "B"
        int nestedPanelDepth;     // >0: "A" sits in its own panel of that depth
        const char* expected;
    } cases[] = {
        {"higher widget depth wins", 5, 1, 0, "A"},
        {"equal depth: later in the tree wins", 3, 3, 0, "B"},
        {"a deeper panel wins over widget depth", 0, 9, 4, "A"},
    };
    for (const Case& c : cases) {
        engine::GameObject* group = Make(c.what);
        engine::GameObject* parentA = group;
        // Without its own panel, A shares B's parent and only the widget depths and tree order
        // decide. With one, as in the last case, panel depth 4 has to beat B's widget depth of 9.
        if (c.nestedPanelDepth > 0) {
            parentA = Make("PanelA", group);
            parentA->AddComponent<Panel>()->SetDepth(c.nestedPanelDepth);
        }
        Box("A", parentA, {0, 0}, 100, 100, toolkit::colors::white, c.lowDepth);
        Box("B", group, {20, 0}, 100, 100, toolkit::colors::white, c.highDepth);
        // A covers x from -50 to 50 and B from -30 to 70, so x = 10 lies in both and tests the
        // order, while x = 65 lies in B alone.
        EXPECT_EQ(HitName(Screen(10, 0)), c.expected) << c.what;
        EXPECT_EQ(HitName(Screen(65, 0)), "B") << c.what << " (only B there)";
        e.world().Destroy(group);
        // Each case puts its boxes in the same place, so the old group must be gone before the
        // next raycast.
        e.RunFrames(1);
    }
}

TEST_F(Events, InvisibleColliderStillBlocksWhatIsBelow) {
    Box("Button", top, {0, 0}, 100, 100, toolkit::colors::white, 1);
    auto* mask = Box("Mask", Make("MaskLayer"), {0, 0}, 2000, 2000, toolkit::colors::white, 0);
    // The panel is added after Mask already exists below it, and the hit must still count Mask as
    // part of it. By widget depth alone, Button (1) would win over Mask (0).
    mask->gameObject().parent()->AddComponent<Panel>()->SetDepth(27);
    mask->SetAlpha(0);
    EXPECT_EQ(HitName(Screen(0, 0)), "Mask");
    // Only the parent is switched off; Mask itself is left active, and must stop blocking all the
    // same.
    mask->gameObject().parent()->SetActive(false);
    EXPECT_EQ(HitName(Screen(0, 0)), "Button");
}

TEST_F(Events, ClippedPartOfAPanelTakesNoHits) {
    engine::GameObject* view = Make("View");
    auto* panel = view->AddComponent<Panel>();
    panel->SetClipping(Panel::Clipping::Clip);
    panel->SetBaseClipRegion({0, 0, 100, 100});
    Box("Item", view, {0, 60}, 100, 60, toolkit::colors::white);  // spans y 30..90; visible up to 50
    EXPECT_EQ(HitName(Screen(0, 40)), "Item");
    // The point y = 70 is inside the item's box but outside the clip region, which is centred on 0
    // and reaches from -50 to 50.
    EXPECT_EQ(HitName(Screen(0, 70)), "none");
}

TEST_F(Events, DisabledColliderAndInactiveObjectTakeNoHits) {
    auto* a = Box("A", top, {0, 0}, 100, 100, toolkit::colors::white);
    // The widget stays active here, so a hit needs the collider and not just something visible. No
    // frame runs between these changes and the raycasts, so each must take effect at once.
    a->gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(HitName(Screen(0, 0)), "none");
    a->gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(HitName(Screen(0, 0)), "A");
    a->gameObject().SetActive(false);
    EXPECT_EQ(HitName(Screen(0, 0)), "none");
}

TEST_F(Events, TapPressesReleasesAndClicks) {
    rec.Attach(&Box("A", top, {0, 0}, 100, 100, toolkit::colors::white)->gameObject());
    pointer.Tap(Screen(0, 0));
    pointer.Run(e);
    EXPECT_EQ(rec.Joined(), "A:press A:release A:click");
}

TEST_F(Events, SecondClickSoonAfterIsADoubleClick) {
    rec.Attach(&Box("A", top, {0, 0}, 100, 100, toolkit::colors::white)->gameObject());
    pointer.Tap(Screen(0, 0));
    pointer.Tap(Screen(0, 0));
    pointer.Run(e);
    // The double click comes on top of the second click, not in its place.
    EXPECT_EQ(rec.Joined(), "A:press A:release A:click A:press A:release A:click A:double");
}

TEST_F(Events, ReleaseAwayFromThePressedObjectIsNoClick) {
    rec.Attach(&Box("A", top, {0, 0}, 100, 100, toolkit::colors::white)->gameObject());
    rec.Attach(&Box("B", top, {300, 0}, 100, 100, toolkit::colors::white)->gameObject());
    pointer.Down(Screen(0, 0));
    pointer.Move(Screen(3, 0));  // under the drag threshold
    // The long jump arrives with the release, when no drag has begun. A still gets the release
    // because it took the press, and B gets neither a click nor a drop.
    pointer.Up(Screen(300, 0));
    pointer.Run(e);
    EXPECT_EQ(rec.Joined(), "A:press A:release");
}

TEST_F(Events, DragPastTheThresholdDragsDropsAndDoesNotClick) {
    rec.Attach(&Box("A", top, {0, 0}, 100, 100, toolkit::colors::white)->gameObject());
    rec.Attach(&Box("Target", top, {300, 0}, 100, 100, toolkit::colors::white)->gameObject());
    pointer.Drag(Screen(0, 0), Screen(300, 0));
    pointer.Run(e);
    // The release comes before the end of the drag, and the drop comes last. The drop goes to the
    // object under the pointer and names the dragged one.
    EXPECT_EQ(rec.Joined(), "A:press A:dragstart A:drag A:release A:dragend Target:drop:A");
}

TEST_F(Events, KeysGoToTheLastPressedObjectAndWheelToTheOneUnderThePointer) {
    rec.Attach(&Box("A", top, {0, 0}, 100, 100, toolkit::colors::white)->gameObject());
    rec.Attach(&Box("B", top, {300, 0}, 100, 100, toolkit::colors::white)->gameObject());
    pointer.Tap(Screen(0, 0));
    pointer.Key(engine::KeyCode::Space);
    // B is only hovered, never pressed, so the wheel entry shows that scrolling follows the
    // pointer while A is still the last pressed object.
    pointer.Move(Screen(300, 0));
    pointer.Wheel(2);
    pointer.Run(e);
    EXPECT_EQ(rec.Joined(), "A:press A:release A:click A:key:Space B:scroll:2");
}

TEST_F(Events, HandlerDestroyingItsObjectOnPressEndsTheTapQuietly) {
    auto* a = Box("A", top, {0, 0}, 100, 100, toolkit::colors::white);
    rec.Attach(&a->gameObject());
    // Added after the recorder's own handler, so the press is expected in the list even though the
    // object is destroyed during the same event. The release and click that would follow must then
    // reach nobody.
    EventListener::Get(&a->gameObject())->onPress.Add([&](engine::GameObject* go, bool down) {
        if (down) e.world().Destroy(go);
    });
    pointer.Tap(Screen(0, 0));
    pointer.Run(e);
    EXPECT_EQ(rec.Joined(), "A:press");
    EXPECT_EQ(HitName(Screen(0, 0)), "none");
}

}  // namespace
