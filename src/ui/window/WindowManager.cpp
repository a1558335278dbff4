/*
 * Keeps the open windows in order, with the last entry of windows_ on top, and gives them depths
 * that do not overlap. Adding, removing and reordering change the list and then call refresh(),
 * which drops dead handles, updates top_ and the mask, notifies the top window and renumbers the
 * stack. Window calls in here from show() and hide(), while CleanWindows calls back into hide(),
 * so the list can change during these calls. Window closes are also counted here to decide when an
 * interstitial is due.
 */
#include "ui/window/WindowManager.h"

#include <algorithm>
#include <any>

#include "core/EventDispatch.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "ui/overlay/CgMaskManager.h"
#include "ui/root/CgUIConfig.h"
#include "util/UtilsRandom.h"

WindowManager::WindowManager() : CgUIPanelBase("WindowManager") { parent(); }

int WindowManager::LayerDepth() {
    int d = depth();
    // A layer object without a panel (no UI template) still stacks from the windows depth.
    return d >= 0 ? d : CgUIConfig::GetPanelDepth(CgUIConfig::PanelDepth::Windows);
}

std::vector<Window*> WindowManager::windows() const {
    std::vector<Window*> out;
    for (const auto& w : windows_)
        if (w) out.push_back(w.Get());
    return out;
}

bool WindowManager::hasWindow(const Window* win) const {
    return win && std::any_of(windows_.begin(), windows_.end(), [win](const auto& w) { return w.Get() == win; });
}

void WindowManager::addWindow(Window* win) {
    if (!engine::IsLive(win)) return;
    // Removing the old entry first moves a window that is shown again to the top, rather than
    // listing it twice.
    std::erase_if(windows_, [win](const auto& w) { return w.Get() == win; });
    windows_.emplace_back(win);
    engine::GameObject& go = win->gameObject();
    if (engine::GameObject* layer = parent()) {
        go.SetParent(layer, false);
        go.SetLayer(layer->layer());
        go.transform().SetLocalPosition(glm::vec3(0));
        // The quaternion takes w first, so this is the identity rotation. Together with the lines
        // around it, it discards any placement stored in the template.
        go.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        go.transform().SetLocalScale(glm::vec3(1));
    }
    go.SetActive(true);
    // Runs before the events, so their listeners find the new top window and the depths already
    // settled.
    refresh();
    addWindowEvent(win);
    EventDispatch::Dispatch(ADD_WINDOW_EVENT, win);
}

void WindowManager::removeWindow(Window* win) {
    if (!win) return;
    if (hasWindow(win)) {
        // This event fires while the window is still listed, and the dispatched one after it has
        // gone; a listener that inspects the stack sees a different state in each.
        removeWindowEvent(win);
        std::erase_if(windows_, [win](const auto& w) { return w.Get() == win; });
        EventDispatch::Dispatch(REMOVE_WINDOW_EVENT, win);
    }
    if (engine::IsLive(win)) win->gameObject().SetActive(false);
    refresh();
}

void WindowManager::SetTop(Window* win) {
    if (!win) return;
    auto it = std::find_if(windows_.begin(), windows_.end(), [win](const auto& w) { return w.Get() == win; });
    // Moves one entry to the end and keeps the order of the rest: SetTop(A) turns A, B, C into B,
    // C, A.
    if (it != windows_.end()) std::rotate(it, it + 1, windows_.end());
    refresh();
}

void WindowManager::SetLow(Window* win) {
    if (!win) return;
    auto it = std::find_if(windows_.begin(), windows_.end(), [win](const auto& w) { return w.Get() == win; });
    // The mirror case moves one entry to the front: SetLow(C) turns A, B, C into C, A, B.
    if (it != windows_.end()) std::rotate(windows_.begin(), it, it + 1);
    refresh();
}

void WindowManager::refresh() {
    // Dead handles must go first, so that the emptiness test is true to the stack and back()
    // yields a live window.
    std::erase_if(windows_, [](const auto& w) { return !w; });
    if (windows_.empty()) {
        top_.Reset();
        if (isOpenMask) CgMaskManager::inst().CallBack();
        return;
    }
    top_ = windows_.back();
    if (isOpenMask) CgMaskManager::inst().CallOut();
    // OnTop may change the stack; the depths below use the stack as it is then.
    top_->OnTop();
    Window* prev = nullptr;
    for (const auto& handle : windows_) {
        Window* w = handle.Get();
        if (!w) continue;
        // Each window starts just above the range reserved by the one below. If the layer depth is
        // 100 and the first window has two inner panels, it takes 100 with 101 and 102 inside, and
        // the next starts at 100 + 2 + 1 = 103.
        w->SetDepth(prev ? prev->depth() + prev->depths() + 1 : LayerDepth());
        w->freshInterPanel();
        prev = w;
    }
}

void WindowManager::OpenMask() {
    isOpenMask = true;
    // One below the depth of the lowest window, so the mask stays behind the whole stack.
    CgMaskManager::inst().SetDepth(LayerDepth() - 1);
}

int WindowManager::maxDepth() {
    // The highest depth reserved by the top window, counting its inner panels; an empty stack
    // gives the layer's own depth.
    if (Window* t = top()) return t->depth() + t->depths();
    return LayerDepth();
}

void WindowManager::CleanWindows() {
    // The front is read afresh on each pass, because hide() removes the window and its handlers
    // may close or open others. An iterator over the list would not survive that.
    while (!windows_.empty()) {
        Window* first = windows_.front().Get();
        if (first)
            first->hide();
        else
            windows_.erase(windows_.begin());
        // A window whose hide left it on the stack would loop for ever.
        if (first && !windows_.empty() && windows_.front().Get() == first) windows_.erase(windows_.begin());
    }
    // Entries erased directly in the loop bypass removeWindow, so the top window and mask are
    // brought up to date here.
    refresh();
}

void WindowManager::StopFromGame() {
    if (!windows_.empty()) CleanWindows();
}

void WindowManager::CountWindowClose() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    auto& prefs = e->prefs();
    int c = prefs.GetInt(PLAY_GAME_TIME_KEY, 0) + 1;
    // Below eight closes nothing is drawn. From the eighth on, each close makes a new draw until
    // one hits, and the count keeps growing meanwhile.
    if (c >= 8 && UtilsRandom::Range(0, 7) == 6) {
        if (showInterstitial)
            showInterstitial();
        else
            engine::Log::Info("interstitial due, no ads layer to show it");
        // Restarting at 4 and not 0 shortens the next wait: the fourth close from here reaches 8
        // and can draw again. The count restarts even when no interstitial callback is set.
        c = 4;
    }
    prefs.SetInt(PLAY_GAME_TIME_KEY, c);
}
