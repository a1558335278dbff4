// The tutorial overlay over a window, and the course command format.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/table/UtilsJson.h"
#include "engine/Engine.h"
#include "guide/CourseCmd.h"
#include "guide/UICourseManager.h"
#include "support/UITestKit.h"
#include "toolkit/Sprite.h"
#include "ui/window/Window.h"
#include "ui/window/WindowInst.h"

namespace {

// A window with one shared instance, loaded from the template that the fixture writes.
class GuideWindow : public Window {
public:
    static constexpr const char* UIPath = "UI/Test/guideWindow";
    static GuideWindow* inst() { return LoadWindowByPath(inst_, UIPath); }
    void DoDestroy() override {
        // The shared handle is cleared before the base class tears the window down, so a later
        // inst() does not start from the closed one.
        inst_.Reset();
        Window::DoDestroy();
    }

private:
    static inline engine::Handle<GuideWindow> inst_;
};

class GuideTest : public uitest::UITest {
protected:
    void SetUp() override {
        uitest::InitUI();
        // The template must exist before Open() loads it. "from" and "to" stand apart on both
        // axes, and the odd width of 61 lets the drag test recognise the size copied from "from".
        WriteResource("UI/Test/guideWindow.tpl", R"({"name": "guideWindow", "components": [{"Panel": {}}], "children": [
            {"name": "from", "position": [-300, 0], "components": [{"Sprite": {"atlas": "Common", "sprite": "panel",
                "width": 61, "height": 80, "depth": 1}}, {"BoxCollider": {}}]},
            {"name": "to", "position": [300, 100], "components": [{"Sprite": {"atlas": "Common", "sprite": "panel",
                "width": 90, "height": 90, "depth": 1}}]}]})");
    }
    // Runs one frame after showing, so tests look at a window that has been through an update.
    GuideWindow* Open() {
        GuideWindow* w = GuideWindow::inst();
        EXPECT_NE(w, nullptr);
        w->show();
        RunFrames(1);
        return w;
    }
    // The name must be a child in the template that carries a widget, because the result of Find
    // is used without a check.
    static toolkit::Widget* Child(Window* w, const char* name) {
        return w->gameObject().Find(name)->GetComponent<toolkit::Widget>();
    }
    UICourseManager& courses() { return UICourseManager::inst(); }
};

struct TipCase {
    UICourse::DirType dir;
    glm::vec2 offset;
};

// The distance is half the target plus the gap plus half the tip along the chosen axis, and the
// other axis stays 0.
TEST(TipPlacement, TheTipStandsBesideItsTargetWithHalvesTruncated) {
    // Both heights and the target's width are odd, so whole division matters: 61 / 2 is 30 and not
    // 30.5, which makes Right exactly 100. For Top, 20 + 15 + 20 gives 55, where unrounded halves
    // would give 56.
    const glm::ivec2 target{61, 41}, tip{100, 31};
    const TipCase cases[] = {
        {UICourse::DirType::Right, {100, 0}},   // 50 + 20 + 30
        {UICourse::DirType::Left, {-100, 0}},   // -30 - 50 - 20
        {UICourse::DirType::Top, {0, 55}},      // 20 + 15 + 20
        {UICourse::DirType::Bottom, {0, -55}},
    };
    for (const auto& c : cases) EXPECT_EQ(UICourse::TipOffset(c.dir, target, tip, 20), c.offset) << static_cast<int>(c.dir);
}

TEST_F(GuideTest, ADragStepMovesTheFingerFromThePieceToItsTargetAgainAndAgain) {
    GuideWindow* w = Open();
    toolkit::Widget* from = Child(w, "from");
    engine::GameObject* to = &Child(w, "to")->gameObject();
    courses().ShowDrag(w, from, to, true, "拖到这里", UICourse::DirType::Right);
    UICourse* c = courses().Find(w);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->type(), UICourse::CourseType::Drag);
    EXPECT_EQ(c->curTrigger.Get(), &from->gameObject());
    EXPECT_EQ(c->gameObject().parent(), &w->gameObject());
    EXPECT_GT(c->panel->depth(), w->depth()) << "inside the window's depth range";
    EXPECT_TRUE(c->cube->gameObject().activeSelf());
    // The cube takes its width from the dragged piece, 61 in the template.
    EXPECT_EQ(c->cube->width(), 61);
    EXPECT_TRUE(c->tip->gameObject().activeSelf());
    EXPECT_EQ(c->tip->text(), "拖到这里");
    // A drag step shows the moving tweenFinger, so the finger used for click steps stays off.
    EXPECT_FALSE(c->clickFinger->activeSelf());
    CgTweenFinger* finger = c->tweenFinger.Get();
    EXPECT_EQ(finger->transform().position(), from->transform().position());
    // Halfway through, only x is compared, strictly between the two ends at -300 and 300. The
    // check therefore holds whatever easing the movement uses.
    RunSeconds(finger->duration * 0.5);
    const glm::vec3 mid = finger->transform().position();
    EXPECT_GT(mid.x, from->transform().position().x);
    EXPECT_LT(mid.x, to->transform().position().x);
    // The second half plus a small margin carries the time past the end of the movement, where the
    // hand is hidden.
    RunSeconds(finger->duration * 0.5 + 0.1);
    EXPECT_FALSE(finger->finger->activeSelf()) << "the hand rests between shows";
    // Waits out the pause, again with a margin, so the next show has begun.
    RunSeconds(finger->replayTime + 0.2);
    EXPECT_TRUE(finger->finger->activeSelf()) << "and shows again";
    // Hiding switches the overlay off and resets its type but does not destroy it, so c stays
    // valid for the checks that follow.
    courses().HideCourse(w, false);
    EXPECT_FALSE(c->gameObject().activeSelf());
    EXPECT_EQ(c->type(), UICourse::CourseType::None);
    EXPECT_EQ(courses().Find(w), c) << "hidden, kept for the next step";
}

TEST_F(GuideTest, ATipWithoutTextOnlyChangesTheType) {
    GuideWindow* w = Open();
    // GetCourse supplies an overlay before any step was shown, so the inactive state after the
    // empty tip can be checked.
    UICourse* c = courses().GetCourse(w);
    ASSERT_NE(c, nullptr);
    courses().ShowTip(w, "", glm::vec3(0), true, true);
    EXPECT_EQ(c->type(), UICourse::CourseType::Tip);
    EXPECT_FALSE(c->gameObject().activeSelf());
    int taps = 0;
    // The position is local to the overlay's parent, and the callback runs when the full
    // background is tapped.
    courses().ShowTip(w, "点这里", glm::vec3(10, 20, 0), true, true, [&] { ++taps; });
    EXPECT_TRUE(c->gameObject().activeSelf());
    EXPECT_TRUE(c->allBg->activeSelf());
    EXPECT_EQ(c->tip->transform().localPosition(), glm::vec3(10, 20, 0));
    Tap(c->allBg.Get());
    EXPECT_EQ(taps, 1);
    // The tap runs the callback but does not end the step, so the manager still reports a running
    // course.
    EXPECT_TRUE(courses().isCoursing());
}

TEST_F(GuideTest, OnlyTheExpectedTargetPassesDuringAClickStep) {
    GuideWindow* w = Open();
    engine::GameObject* from = &Child(w, "from")->gameObject();
    engine::GameObject* to = &Child(w, "to")->gameObject();
    EXPECT_TRUE(courses().isCourseTarget(w, to, UICourse::CourseType::Click)) << "no course: anything goes";
    // A missing window is refused even though no course is running.
    EXPECT_FALSE(courses().isCourseTarget(nullptr, to, UICourse::CourseType::Click));
    courses().ShowClick(w, Child(w, "from"), false, "", UICourse::DirType::Top);
    EXPECT_TRUE(courses().isCourseTarget(w, from, UICourse::CourseType::Click));
    EXPECT_FALSE(courses().isCourseTarget(w, to, UICourse::CourseType::Click));
    // The right object is not enough: the operation has to match the current step too, so dragging
    // the click target is refused.
    EXPECT_FALSE(courses().isCourseTarget(w, from, UICourse::CourseType::Drag));
    // An unforced click shows the finger but leaves the type at None, so type() alone does not
    // tell whether a finger is visible.
    courses().ShowClickUnForce(w, Child(w, "to"));
    EXPECT_TRUE(courses().Find(w)->clickFinger->activeSelf());
    EXPECT_EQ(courses().Find(w)->type(), UICourse::CourseType::None);
}

TEST_F(GuideTest, ClosingTheWindowRemovesItsOverlay) {
    GuideWindow* w = Open();
    UICourse* c = courses().GetCourse(w);
    // The raw pointer would not reveal that the overlay is gone, whereas the handle turns false
    // once the object is destroyed.
    engine::Handle<UICourse> old(c);
    w->hide();
    RunFrames(2);
    EXPECT_FALSE(old) << "gone with its window";
    GuideWindow* again = Open();
    UICourse* fresh = courses().GetCourse(again);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject().parent(), &again->gameObject());
    // The reopened window has a fresh overlay but no step, and having an overlay alone does not
    // count as coursing.
    EXPECT_FALSE(courses().isCoursing());
}

struct CmdCase {
    const char* json;
    const char* kind;  // "" for none
};

// Types 1, 2 and 3 give click, drag and tip. Types 0 and 9, an array, broken text and empty text
// all give a null command.
TEST(CourseCommands, EachTypeParsesToItsCommand) {
    const CmdCase cases[] = {
        {R"({"courseType": 3, "tip": "你好", "courseId": 4})", "tip"},
        {R"({"courseType": 2, "targetPath": "a/b", "toPath": "c", "toPos": "1,2,3"})", "drag"},
        {R"({"courseType": 1, "targetPath": "btn"})", "click"},
        {R"({"courseType": 0})", ""},
        {R"({"courseType": 9})", ""},
        {R"([1, 2])", ""},
        {R"(not json)", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        auto cmd = CourseCmdManager::inst().Parse(std::string_view(c.json));
        // A command of another class ends as "?", which no row expects, so it cannot be mistaken
        // for a null result.
        std::string kind = !cmd ? ""
                           : dynamic_cast<TipCourseCmd*>(cmd.get())   ? "tip"
                           : dynamic_cast<DragCourseCmd*>(cmd.get())  ? "drag"
                           : dynamic_cast<ClickCourseCmd*>(cmd.get()) ? "click"
                                                                      : "?";
        EXPECT_EQ(kind, c.kind) << c.json;
    }
    // Index 1 is the drag row, so this depends on the order of the table. The row has no courseId,
    // which leaves it at 0.
    auto drag = std::dynamic_pointer_cast<DragCourseCmd>(CourseCmdManager::inst().Parse(std::string_view(cases[1].json)));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->targetPath, "a/b");
    EXPECT_EQ(drag->toPath, "c");
    EXPECT_EQ(drag->toPos, glm::vec3(1, 2, 3));
    EXPECT_EQ(drag->courseId, 0);
}

TEST(CourseCommands, EmptyTextsAreLeftOutAndTheEndPositionAlwaysWritten) {
    DragCourseCmd d;
    d.courseType = 2;
    // Comparing the dumped text also fixes the order of the keys, with courseType first.
    EXPECT_EQ(d.ToJson().dump(), R"({"courseType":2,"courseId":0,"toPos":"0,0,0"})");
    d.targetPath = "x";
    d.tip = "t";
    d.toPath = "y";
    d.toPos = {1.5f, 2, 0};
    DragCourseCmd back;
    back.LoadFromJson(d.ToJson());
    // Comparing the JSON covers all written fields at once, and the separate check of toPos shows
    // that 1.5 survives its text form.
    EXPECT_EQ(back.ToJson(), d.ToJson());
    EXPECT_EQ(back.toPos, glm::vec3(1.5f, 2, 0));
}

TEST_F(GuideTest, ACommandIsSavedAndLoadedUnderTheSaveFolder) {
    TipCourseCmd t;
    t.courseType = 3;
    t.tip = "拖一拖";
    t.courseId = 7;
    t.Save();
    EXPECT_TRUE(std::filesystem::exists(t.SavePath()));
    EXPECT_NE(t.SavePath().find("table/saveData/ICourseCmd.txt"), std::string::npos);
    // A fresh object is loaded, so its tip and id can only have come from the saved file, which is
    // named after ICourseCmd and not after the concrete class.
    TipCourseCmd loaded;
    loaded.LoadData();
    EXPECT_EQ(loaded.tip, "拖一拖");
    EXPECT_EQ(loaded.courseId, 7);
}

}  // namespace
