// Widget geometry and anchors.
#include "ToolkitTestSupport.h"
#include "toolkit/Anchor.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"

namespace {
using namespace tktest;
using toolkit::AnchorPoint;
using toolkit::Pivot;
using toolkit::Widget;

TEST_F(UiTest, PivotPlacesTheRectangleAndChangingItKeepsItInPlace) {
    // Rectangles are left, bottom, right, top relative to the pivot, with y pointing up. For 100 x
    // 40 and TopLeft the pivot is the upper left corner, so x runs from 0 to 100 and y from -40 to
    // 0.
    struct Case {
        Pivot pivot;
        glm::vec4 rect;
    } cases[] = {
        {Pivot::Center, {-50, -20, 50, 20}},  {Pivot::TopLeft, {0, -40, 100, 0}},
        {Pivot::BottomRight, {-100, 0, 0, 40}}, {Pivot::Left, {0, -20, 100, 20}},
    };
    for (const Case& c : cases) {
        auto* w = Make("W")->AddComponent<Widget>();
        w->SetDimensions(100, 40);
        const auto before = w->worldCorners();
        w->SetPivot(c.pivot);
        EXPECT_EQ(w->localRect(), c.rect);
        const auto after = w->worldCorners();
        // The local rectangle changes while the world corners stay, so SetPivot has to move the
        // object itself. From Center to TopLeft that is 50 to the left and 20 up.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(glm::length(after[i] - before[i]), 0.0f, 1e-4f);
    }
}

TEST_F(UiTest, ColliderFollowsTheWidgetSize) {
    auto* s = Box("B", top, {0, 0}, 80, 30, toolkit::colors::white);
    auto* box = s->gameObject().GetComponent<engine::BoxCollider>();
    s->SetPivot(Pivot::BottomLeft);
    s->SetDimensions(120, 60);
    EXPECT_EQ(glm::vec2(box->size), glm::vec2(120, 60));
    // With the pivot at the lower left corner, the centre lies at half the size: 120 / 2 and 60 /
    // 2. The collider must follow the setters alone, as the test makes no further call to
    // ResizeCollider.
    EXPECT_EQ(glm::vec2(box->center), glm::vec2(60, 30));
}

TEST_F(UiTest, AnchorsStretchToTheTargetWithOffsets) {
    auto* frame = Make("Frame", top, {100, 50})->AddComponent<Widget>();
    frame->SetDimensions(400, 200);  // x -100..300, y -50..150
    auto* w = Make("Inner")->AddComponent<Widget>();
    // The offsets are left, bottom, right, top, each added to the target's matching edge. Left is
    // -100 + 10 = -90 and right 300 - 30 = 270, hence the width of 360; bottom is -50 + 20 = -30
    // and top 150 - 40 = 110, hence 140.
    w->SetAnchor(&frame->gameObject(), 10, 20, -30, -40);
    EXPECT_EQ(w->width(), 360);
    EXPECT_EQ(w->height(), 200 - 20 - 40);
    auto c = w->worldCorners();
    EXPECT_NEAR(c[0].x, -90, 1e-3f);
    EXPECT_NEAR(c[0].y, -30, 1e-3f);
    // The target moves: the anchored widget follows in the next layout pass.
    frame->transform().SetLocalPosition({0, 0, 0});
    toolkit::UISystem::Get().Layout();
    c = w->worldCorners();
    // The frame now spans x -200..200 and y -100..100, so the left edge is -200 + 10 and the top
    // edge 100 - 40.
    EXPECT_NEAR(c[0].x, -190, 1e-3f);
    EXPECT_NEAR(c[2].y, 60, 1e-3f);
}

TEST_F(UiTest, ResizingAnAnchoredLabelKeepsItsSizeAtThePivotPoint) {
    // As the loading screen anchors its tip to the bottom edge: a point target.
    engine::GameObject* bottom = Make("BottomAnchor", top, {0, -360});
    auto* label = Make("Tip")->AddComponent<toolkit::Label>();
    label->SetOverflow(toolkit::Label::Overflow::ClampContent);
    label->SetPivot(Pivot::Bottom);
    label->SetDimensions(200, 40);
    label->SetAnchor(bottom, 0, 25, 0, 0);
    // Not a needless repeat of the call above. The target has no widget and counts as a point, so
    // the anchors just set leave no room for a size. Setting the size again must rewrite them
    // around the Bottom pivot, which amounts to offsets of -100, 25, 100 and 65, and the layout
    // pass then keeps 200 x 40.
    label->SetDimensions(200, 40);
    toolkit::UISystem::Get().Layout();
    EXPECT_EQ(label->width(), 200);
    EXPECT_EQ(label->height(), 40);
    EXPECT_NEAR(label->worldCorners()[0].y, -335, 1e-3f);  // bottom edge 25 above the screen's
    // Moving an anchored widget moves its anchors too.
    label->MoveRect({10, 5});
    // If MoveRect changed only the position, this pass would pull the label back to its old place.
    toolkit::UISystem::Get().Layout();
    EXPECT_NEAR(label->worldCenter().x, 10, 1e-3f);
    EXPECT_NEAR(label->worldCorners()[0].y, -330, 1e-3f);
}

TEST_F(UiTest, ScreenAnchorsFollowTheWindowSize) {
    auto* full = Make("Backdrop")->AddComponent<Widget>();
    full->AnchorToScreen(0, 0, 0, 0);
    engine::GameObject* corner = Make("TopRight");
    auto* a = corner->AddComponent<toolkit::Anchor>();
    a->side = toolkit::Anchor::Side::TopRight;
    a->pixelOffset = {-10, -10};
    e.RunFrames(1);
    EXPECT_EQ(full->width(), 1280);
    EXPECT_EQ(full->height(), 720);
    // Half the width of 1280 less the offset of 10; at 1920 the same sum is 960 - 10.
    EXPECT_NEAR(corner->transform().position().x, 630, 1e-3f);
    // A wider window shows more design units across; the height stays 720.
    e.engine().SetWindowSize(1920, 720);
    e.RunFrames(1);
    EXPECT_EQ(full->width(), 1920);
    EXPECT_EQ(full->height(), 720);
    EXPECT_NEAR(corner->transform().position().x, 950, 1e-3f);
    // A taller one scales everything: fit height keeps 720 units on the height.
    e.engine().SetWindowSize(1440, 1440);
    e.RunFrames(1);
    EXPECT_EQ(full->height(), 720);
    EXPECT_EQ(full->width(), 720);
    // Units per pixel: 720 units spread over 1440 pixels.
    EXPECT_NEAR(root->pixelSizeAdjustment(), 0.5f, 1e-4f);
}

TEST_F(UiTest, FinalAlphaMultipliesWidgetsAndPanelsAbove) {
    auto* group = Make("Group")->AddComponent<Widget>();
    group->SetAlpha(0.5f);
    group->gameObject().AddComponent<toolkit::Panel>()->SetAlpha(0.5f);
    auto* child = Make("Child", &group->gameObject())->AddComponent<Widget>();
    child->SetAlpha(0.8f);
    // The group's widget and the panel on the same object count as separate factors: 0.8 x 0.5 x
    // 0.5 = 0.2.
    EXPECT_NEAR(child->finalAlpha(), 0.2f, 1e-5f);
}

}  // namespace
