/*
 * Carries a window through its life, from setup through showing to destruction. DoInit gathers the
 * panels, connects the background and close button, runs init() and leaves the object switched
 * off. show() puts the window on the WindowManager stack, and hide() takes it off and destroys it,
 * so a hidden window cannot be shown again. The manager sets the depth of conePanel and reads
 * _depths to leave room for the inner panels, which freshInterPanel numbers.
 */
#include "ui/window/Window.h"

#include <algorithm>

#include "assets/AssetManager.h"
#include "engine/BoxCollider.h"
#include "toolkit/EventListener.h"
#include "ui/window/WindowManager.h"

void Window::show() {
    // A window hidden earlier in this frame is destroyed, only not yet freed.
    if (!engine::IsLive(this)) return;
    // Set before addWindow, which runs OnTop and the add events; code called from there already
    // sees the window as showing. OnShow comes last, when the window is active and has its depth.
    isShowing = true;
    WindowManager::inst().addWindow(this);
    showEvent(this);
    OnShow();
}

void Window::hide() {
    // Hidden already (a second tap, or a caller and CleanWindows in one
    // frame), or hidden again from its own OnHide or hideEvent (a window
    // that closes the one that closes it): its OnHide and its close count
    // must not run twice.
    if (!engine::IsLive(this) || hiding_) return;
    hiding_ = true;
    // Listeners run while the window is still on the stack and isShowing is still true. OnHide
    // also finds it on the stack, but with isShowing already false.
    hideEvent(this);
    isShowing = false;
    OnHide();
    dispose();
    // Runs after dispose(), which is possible because a destroyed window is not freed at once; the
    // same holds for the write to hiding_ below.
    CountClose();
    hiding_ = false;
}

void Window::toggle() {
    if (isShowing)
        hide();
    else
        show();
}

void Window::dispose() {
    // Leaves the stack before the destruction, so listeners of the manager's remove events still
    // receive a live window.
    WindowManager::inst().removeWindow(this);
    AssetManager::Destroy(&gameObject());
}

void Window::CountClose() { WindowManager::inst().CountWindowClose(); }

bool Window::isTop() const { return WindowManager::inst().top() == this; }

void Window::SetDepth(int d) {
    if (conePanel) conePanel->SetDepth(d);
}

void Window::addPanel(toolkit::Panel* panel) {
    if (!engine::IsLive(panel)) return;
    // A panel listed twice would raise _depths twice and be given two depths in freshInterPanel,
    // the later one winning.
    if (std::any_of(panels.begin(), panels.end(), [panel](const auto& p) { return p.Get() == panel; })) return;
    panels.emplace_back(panel);
    ++_depths;
}

void Window::removePanel(toolkit::Panel* panel) {
    _depths = std::max(0, _depths - 1);
    std::erase_if(panels, [panel](const auto& p) { return p.Get() == panel; });
}

void Window::freshInterPanel() {
    int base = depth();
    // With a base depth of 10, three panels get 11, 12 and 13. A destroyed panel is skipped but
    // keeps its place in the count, so the others do not shift.
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (panels[i]) panels[i]->SetDepth(base + static_cast<int>(i) + 1);
}

engine::GameObject* Window::GetChildByName2(std::string_view _name) const {
    return conePanel ? conePanel->gameObject().Find(_name) : nullptr;
}

void Window::onMouseDownOrUp(engine::GameObject* go, bool flag) {
    if (flag)
        onMouseDown(go);
    else
        onMouseUp(go);
}

void Window::onMouseDown(engine::GameObject* /*go*/) {
    // A press on the window that is already on top causes no reorder and no stack refresh.
    if (!isTop()) WindowManager::inst().SetTop(this);
}

bool Window::DoInit() {
    // Must run first, because SetUpPanels reads the isAutoAddPanel flag that this hook sets.
    // init() follows SetUpPanels so that it can rely on conePanel, closeBtn and backGround where
    // the template has them.
    initAutoPanel();
    SetUpPanels();
    init();
    initEvent(this);
    isShowing = false;
    gameObject().SetActive(false);
    return true;
}

void Window::SetUpPanels() {
    // A panel assigned earlier, for instance in initAutoPanel, is kept. With no panel at all the
    // setup ends here, and the close button and background get no handlers.
    if (!conePanel) conePanel = gameObject().GetComponent<toolkit::Panel>();
    if (!conePanel) return;
    _depths = 0;
    if (isAutoAddPanel) {
        for (toolkit::Panel* p : gameObject().GetComponentsInChildren<toolkit::Panel>(true)) {
            if (p == conePanel.Get()) continue;
            if (std::any_of(panels.begin(), panels.end(), [p](const auto& h) { return h.Get() == p; })) continue;
            panels.emplace_back(p);
            ++_depths;
        }
        // Sorting by the template's depths keeps its drawing order when freshInterPanel renumbers
        // by list position. Being stable, the sort leaves panels of equal depth in the order they
        // were found.
        std::stable_sort(panels.begin(), panels.end(),
                         [](const auto& a, const auto& b) { return a->depth() < b->depth(); });
    }
    transform().SetLocalScale(glm::vec3(1));
    engine::GameObject& root = conePanel->gameObject();
    if (!closeBtn) {
        engine::GameObject* go = root.Find("closeBtn");
        closeBtn = go ? go->GetComponent<toolkit::Button>() : nullptr;
    }
    if (!backGround) {
        engine::GameObject* go = GetChildByName("backGround");
        backGround = go ? go->GetComponent<toolkit::Sprite>() : nullptr;
    }
    // The handlers below capture this handle and not the raw pointer, so an event arriving after
    // the window is destroyed does nothing.
    engine::Handle<Window> self(this);
    if (backGround) {
        engine::GameObject& bg = backGround->gameObject();
        if (!bg.GetComponent<engine::BoxCollider>()) {
            auto* box = bg.AddComponent<engine::BoxCollider>();
            box->size = {static_cast<float>(backGround->width()), static_cast<float>(backGround->height()), 0};
            backGround->ResizeCollider();
        }
        auto* listener = toolkit::EventListener::Get(&bg);
        // Added beside any handlers already on the background, whereas the close button below uses
        // Set and takes a single click handler.
        listener->onPress.Add([self](engine::GameObject* go, bool pressed) {
            if (self) self->onMouseDownOrUp(go, pressed);
        });
        listener->onClick.Add([self](engine::GameObject* go) {
            if (self) self->onClickBg(go);
        });
    }
    if (closeBtn) {
        toolkit::EventListener::Get(&closeBtn->gameObject())->onClick.Set([self](engine::GameObject*) {
            if (self) self->onClickClose();
        });
    }
}

void Window::DoDestroy() { destroyEvent(this); }

void Window::MissingChild(std::string_view path) const {
    engine::Log::Warning("window " + gameObject().name() + ": no child '" + std::string(path) +
                         "' of the expected kind in its template");
}
