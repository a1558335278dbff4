#pragma once
// A persistent screen part of the main-UI layer, with its own panel.
#include "engine/Handle.h"
#include "toolkit/Panel.h"
#include "ui/base/CgNewUIMono.h"

class MainUIPart : public CgNewUIMono {
public:
    engine::Handle<toolkit::Panel> conePanel;

    bool DoInit() override;
    bool isTop() const;
    // -1 without a panel.
    int depth() const { return conePanel ? conePanel->depth() : -1; }
    void SetDepth(int d) {
        if (conePanel) conePanel->SetDepth(d);
    }
    void Show();
    void Hide();
    // Destroys the part's object through the asset manager.
    void Close();
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void refresh() {}
};
