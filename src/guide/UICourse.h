#pragma once
// The tutorial overlay of one window: a pointing finger on the widget to
// tap, an animated finger that shows a drag, a highlight box around the
// target and a tip text beside it. Made from the template "Course/UICourse"
// by UICourseManager, which puts it under the window inside the window's
// depth range; it goes away with its window.
#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "motion/CgTweenFinger.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Widget.h"
#include "util/Callback.h"

class UICourse : public engine::Component {
public:
    enum class CourseType { None = 0, Click = 1, Drag = 2, Tip = 3 };
    // Where the tip stands beside its target.
    enum class DirType { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    UICourse() { WantHooks(0); }

    Callback<> DoClickTip;  // the full-screen background tapped during a tip
    engine::Handle<toolkit::Panel> panel;
    engine::Handle<toolkit::Widget> cube;
    engine::Handle<CgTweenFinger> tweenFinger;
    engine::Handle<engine::GameObject> clickFinger;
    engine::Handle<toolkit::Label> tip;
    engine::Handle<engine::GameObject> curTrigger;
    engine::Handle<engine::GameObject> allBg;
    engine::Handle<engine::GameObject> skip;  // not read
    int courseType = static_cast<int>(CourseType::None);
    int space = 20;

    void ShowTip(const std::string& text, glm::vec3 position, bool isLocal, bool hasBackGround, Callback<> doClick);
    void ShowTip(const std::string& text, engine::GameObject* anchor, bool hasBackGround, Callback<> doClick);
    // A hint that does not bind the child to the target.
    void ShowClickUnForce(toolkit::Widget* target);
    void ShowClick(toolkit::Widget* target, bool hasBackGround, const std::string& text, DirType dir);
    // The finger moves from `from` to the object `to`.
    void ShowDrag(toolkit::Widget* from, engine::GameObject* to, bool hasBackGround, const std::string& text,
                  DirType dir);
    // The finger moves from `target` to `endLocal`, a local position of the finger's parent.
    void ShowDrag(toolkit::Widget* target, glm::vec3 endLocal, bool hasBackGround, const std::string& text,
                  DirType dir);
    void Hide();

    CourseType type() const { return static_cast<CourseType>(courseType); }
    void SetType(CourseType t) { courseType = static_cast<int>(t); }
    // Where the tip goes beside a target of `targetSize` (local offset from its centre).
    static glm::vec2 TipOffset(DirType dir, glm::ivec2 targetSize, glm::ivec2 tipSize, int space);

protected:
    void Start() override;

private:
    void ShowOverlay(bool show);
    void PlaceTip(const std::string& text, toolkit::Widget* target, DirType dir);
    void ShowCube(bool show, toolkit::Widget* sizedTo);
    void StartDrag(toolkit::Widget* from, bool hasBackGround, const std::string& text, DirType dir);
    bool bgBound_ = false;
};
