/*
 * Keeps a list that pairs windows with their overlays and forwards each step request to the
 * overlay of the given window. Requests check the window, and the widget or anchor the step starts
 * from, before GetCourse, so a dead one does not cause an overlay to be built. Lookups go through
 * Find, which first drops pairs with a dead side. HideCourse either keeps the pair for the next
 * step or forgets it, as the removed-window listener asks.
 */
#include "guide/UICourseManager.h"

#include <algorithm>
#include <any>

#include "guide/GuideTypes.h"

#include "assets/AssetManager.h"
#include "core/EventDispatch.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"
#include "ui/UITypes.h"


UICourseManager::UICourseManager() {
    EventDispatch::AddEvent(WindowManager::REMOVE_WINDOW_EVENT, [](const std::any& param) {
        // The pointer form of any_cast gives nullptr for a payload of another type instead of
        // throwing, so the event must carry exactly a Window* to have an effect.
        Window* const* w = std::any_cast<Window*>(&param);
        if (w && *w) UICourseManager::inst().HideCourse(*w, true);
    });
}

void UICourseManager::Prune() {
    // Either side being gone drops the pair, so a window whose overlay was destroyed gets a new
    // one from the next GetCourse.
    std::erase_if(courses, [](const Entry& e) { return !e.window || !e.course; });
}

UICourse* UICourseManager::Find(Window* window) {
    Prune();
    // After pruning no pair has an empty window handle, so a null `window` matches nothing.
    for (auto& e : courses)
        if (e.window.Get() == window) return e.course.Get();
    return nullptr;
}

UICourse* UICourseManager::GetCourse(Window* window) {
    if (!engine::IsLive(window)) return nullptr;
    if (UICourse* c = Find(window)) return c;
    // Must come before the load, so that the template's UICourse component is known when the
    // object is made.
    GuideTypes::Register();
    engine::GameObject* go = AssetManager::LoadGameObject(path);
    if (!go) return nullptr;  // the asset manager logged why
    UICourse* course = go->GetComponent<UICourse>();
    if (!course) {
        engine::Log::Error(std::string("引导模板没有 UICourse: ") + path);
        // The object is in no list yet, so it has to be destroyed here or it would stay in the
        // world with no owner.
        go->world().Destroy(go);
        return nullptr;
    }
    engine::GameObject& host = window->gameObject();
    go->SetParent(&host, false);
    go->SetLayer(host.layer());
    for (engine::GameObject* child : go->children()) child->SetLayer(host.layer());
    if (toolkit::Panel* p = course->panel.Get()) {
        // The panel is added before the refresh so that the refresh takes it into account.
        window->addPanel(p);
        window->freshInterPanel();
    }
    // Starts switched off; the overlay's Show methods turn it on, so GetCourse alone displays
    // nothing.
    go->SetActive(false);
    courses.push_back({engine::Handle<Window>(window), engine::Handle<UICourse>(course)});
    return course;
}

void UICourseManager::ShowTip(Window* window, const std::string& text, glm::vec3 position, bool isLocal,
                              bool hasBackGround, Callback<> doClick) {
    if (!engine::IsLive(window)) return;
    if (UICourse* c = GetCourse(window)) c->ShowTip(text, position, isLocal, hasBackGround, std::move(doClick));
}

void UICourseManager::ShowTip(Window* window, const std::string& text, engine::GameObject* anchor,
                              bool hasBackGround, Callback<> doClick) {
    if (!engine::IsLive(window) || !engine::IsLive(anchor)) return;
    if (UICourse* c = GetCourse(window)) c->ShowTip(text, anchor, hasBackGround, std::move(doClick));
}

void UICourseManager::ShowClickUnForce(Window* window, toolkit::Widget* target) {
    if (!engine::IsLive(window) || !engine::IsLive(target)) return;
    if (UICourse* c = GetCourse(window)) c->ShowClickUnForce(target);
}

void UICourseManager::ShowClick(Window* window, toolkit::Widget* target, bool hasBackGround, const std::string& text,
                                UICourse::DirType dir) {
    if (!engine::IsLive(window) || !engine::IsLive(target)) return;
    if (UICourse* c = GetCourse(window)) c->ShowClick(target, hasBackGround, text, dir);
}

void UICourseManager::ShowDrag(Window* window, toolkit::Widget* from, engine::GameObject* to, bool hasBackGround,
                               const std::string& text, UICourse::DirType dir) {
    // Only `from` is required here. A dead `to` still shows the finger, without starting a tween.
    if (!engine::IsLive(window) || !engine::IsLive(from)) return;
    if (UICourse* c = GetCourse(window)) c->ShowDrag(from, to, hasBackGround, text, dir);
}

void UICourseManager::ShowDrag(Window* window, toolkit::Widget* target, glm::vec3 endLocal, bool hasBackGround,
                               const std::string& text, UICourse::DirType dir) {
    if (!engine::IsLive(window) || !engine::IsLive(target)) return;
    if (UICourse* c = GetCourse(window)) c->ShowDrag(target, endLocal, hasBackGround, text, dir);
}

void UICourseManager::HideCourse(Window* window, bool remove) {
    if (UICourse* c = Find(window)) {
        c->SetType(UICourse::CourseType::None);
        c->Hide();
    }
    // Only the pair is dropped; the overlay object is not destroyed here. Without `remove` the
    // hidden overlay stays listed and the next step reuses it.
    if (remove) std::erase_if(courses, [window](const Entry& e) { return e.window.Get() == window; });
}

bool UICourseManager::isCoursing() {
    Prune();
    // Prune guarantees a live course in each remaining pair, and the empty test comes first, so
    // front() can be dereferenced.
    return !courses.empty() && courses.front().course->type() != UICourse::CourseType::None;
}

bool UICourseManager::isCourseTarget(Window* window, engine::GameObject* go, UICourse::CourseType type) {
    if (!engine::IsLive(window) || !engine::IsLive(go)) return false;
    UICourse* c = Find(window);
    // A window without an overlay has no step to enforce, so any live object passes.
    if (!c) return true;
    return c->curTrigger.Get() == go && c->type() == type;
}
