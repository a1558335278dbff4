#pragma once
// Runs tutorial steps over windows: one overlay (UICourse) per window, made
// on the window's first step and forgotten when the window is removed.
//
//   UICourseManager::inst().ShowDrag(window, piece, target, false, "", UICourse::DirType::Right);
//   UICourseManager::inst().HideCourse(window, false);
#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/SingerObject.h"
#include "engine/Handle.h"
#include "guide/UICourse.h"

class Window;

class UICourseManager : public SingerObject<UICourseManager> {
public:
    static constexpr const char* path = "Course/UICourse";

    // Listens for removed windows; made by inst().
    UICourseManager();

    // The window's live overlay, made on first use; nullptr when the
    // template cannot be made.
    UICourse* GetCourse(Window* window);

    void ShowTip(Window* window, const std::string& text, glm::vec3 position, bool isLocal, bool hasBackGround,
                 Callback<> doClick = {});
    void ShowTip(Window* window, const std::string& text, engine::GameObject* anchor, bool hasBackGround,
                 Callback<> doClick = {});
    void ShowClickUnForce(Window* window, toolkit::Widget* target);
    void ShowClick(Window* window, toolkit::Widget* target, bool hasBackGround, const std::string& text,
                   UICourse::DirType dir);
    void ShowDrag(Window* window, toolkit::Widget* from, engine::GameObject* to, bool hasBackGround,
                  const std::string& text, UICourse::DirType dir);
    void ShowDrag(Window* window, toolkit::Widget* target, glm::vec3 endLocal, bool hasBackGround,
                  const std::string& text, UICourse::DirType dir);
    void HideCourse(Window* window, bool remove);

    bool isCoursing();
    // Lets a window pass only the expected action while a step is up.
    bool isCourseTarget(Window* window, engine::GameObject* go, UICourse::CourseType type);
    void ToNextStep() {}

    // The live overlay of `window`, or nullptr (no lookup, no creation).
    UICourse* Find(Window* window);

private:
    struct Entry {
        engine::Handle<Window> window;
        engine::Handle<UICourse> course;
    };
    // In registration order; entries of destroyed windows drop out on use.
    std::vector<Entry> courses;
    void Prune();
};
