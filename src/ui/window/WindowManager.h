#pragma once
// The window stack on the layer "AllUI/Windows": the last window is on top;
// window 0 draws at the layer's depth and each next window starts one above
// the previous window's inner panels. While the mask follows the stack
// (OpenMask), the input mask is out whenever a window is open. Additions and
// removals are announced as the named events ADD_WINDOW_EVENT and
// REMOVE_WINDOW_EVENT with the window.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "ui/root/CgUIPanelBase.h"
#include "ui/window/Window.h"
#include "util/Callback.h"

class WindowManager : public CgUIPanelBase {
public:
    static constexpr const char* REMOVE_WINDOW_EVENT = "REMOVE_WINDOW_EVENT";
    static constexpr const char* ADD_WINDOW_EVENT = "ADD_WINDOW_EVENT";
    static constexpr const char* WINDOWS_NAME = "Windows";
    // Window closes since the last interstitial (preferences store).
    static constexpr const char* PLAY_GAME_TIME_KEY = "PlayGameTime";

    static WindowManager& inst() { return Instance<WindowManager>(); }
    WindowManager();

    Callback<Window*> addWindowEvent;
    Callback<Window*> removeWindowEvent;
    bool isOpenMask = false;
    // Shows an AdMob interstitial; set by the ads layer (it sits above the
    // UI). Without it a due interstitial is only logged.
    std::function<void()> showInterstitial;

    std::string GetParentName() const override { return "AllUI/Windows"; }

    void addWindow(Window* win);
    void removeWindow(Window* win);
    void SetTop(Window* win);
    void SetLow(Window* win);
    // Top, mask and depths again.
    void refresh() override;
    void OpenMask();
    void CloseMask() { isOpenMask = false; }
    // The top window's depth plus its inner panels; the layer's depth when empty.
    int maxDepth();
    // Hides every window, bottom first.
    void CleanWindows();
    void StopFromGame() override;
    bool hasWindow(const Window* win) const;
    template <class T>
    bool HasWindow() const {
        for (const auto& w : windows_)
            if (dynamic_cast<T*>(w.Get())) return true;
        return false;
    }

    Window* top() const { return top_.Get(); }
    void SetTopWindow(Window* w) { top_ = w; }
    // Live windows, bottom first.
    std::vector<Window*> windows() const;
    void SetCanDrag(bool flag) { canDrag_ = flag; }
    bool CanDrag() const { return canDrag_; }

    // One more window close: every 8th and later close has a chance of one
    // in seven to show an interstitial, which sets the count back to 4.
    void CountWindowClose();

private:
    int LayerDepth();

    engine::Handle<Window> top_;
    std::vector<engine::Handle<Window>> windows_;
    bool canDrag_ = true;
};
