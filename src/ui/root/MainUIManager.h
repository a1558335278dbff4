#pragma once
// The main-UI layer "AllUI/MainUI": a stack of persistent screen parts; the
// part at position i draws at the layer's depth + i. The app registers the
// layer and hides it at start, and puts nothing in it.
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "ui/root/CgUIPanelBase.h"

class MainUIPart;

class MainUIManager : public CgUIPanelBase {
public:
    static constexpr const char* MAIN_UI_NAME = "MainUI";

    static MainUIManager& inst() { return Instance<MainUIManager>(); }
    MainUIManager();

    std::string GetParentName() const override { return "AllUI/MainUI"; }
    // Appends the part (moving it to the top when listed), under the layer
    // object with scale 1 and position 0 when new; then refresh.
    void addUI(MainUIPart* part);
    // Takes the part out, switches it off, refresh.
    void removeUI(MainUIPart* ui);
    void refresh() override;

    std::vector<MainUIPart*> AllUIParts() const;
    MainUIPart* top() const { return top_.Get(); }
    void SetTop(MainUIPart* part);

private:
    std::vector<engine::Handle<MainUIPart>> uis;
    engine::Handle<MainUIPart> top_;
};
