#pragma once
// A screen of the app: the component on the root of an instance of the
// window's object template. Created on first use, switched off after
// init(), shown by show() (onto the window stack), destroyed by hide().
//
// A window class binds its template's children in an `...AutoProduce` (or
// `...AutoProduceCode`) base with fixed child paths, and finds its template
// through `inst()` (WindowInst.h):
//
//   class EndWindowAutoProduceCode : public Window {
//   public:
//       static constexpr const char* UIPath = "UI/MoudleUI/endwindow";
//       engine::Handle<toolkit::Sprite> sp_star;
//       void initAutoPanel() override { isAutoAddPanel = true; }
//       void init() override { BindChild(sp_star, "obj_Parent/sp_star"); }
//   };
//   class EndWindow : public EndWindowAutoProduceCode {
//   public:
//       static EndWindow* inst() { return LoadWindowByPath(inst_, UIPath); }
//       void init() override { EndWindowAutoProduceCode::init(); SetOnClick(...); }
//   private:
//       static inline engine::Handle<EndWindow> inst_;
//   };
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Handle.h"
#include "engine/Log.h"
#include "toolkit/Button.h"
#include "toolkit/Panel.h"
#include "toolkit/Sprite.h"
#include "ui/base/CgNewUIMono.h"
#include "util/Callback.h"

class Window : public CgNewUIMono {
public:
    Callback<Window*> showEvent, hideEvent, destroyEvent, initEvent;
    // Gather every inner panel of the template when created.
    bool isAutoAddPanel = false;
    bool isShowing = false;
    // The window's own panel; by default the one on its root object.
    engine::Handle<toolkit::Panel> conePanel;
    // By default the button on the child "closeBtn".
    engine::Handle<toolkit::Button> closeBtn;
    // By default the sprite on the child "backGround"; pressing it brings
    // the window to the top.
    engine::Handle<toolkit::Sprite> backGround;
    // Inner panels (other than conePanel), sorted by depth when gathered.
    std::vector<engine::Handle<toolkit::Panel>> panels;

    // On top of the stack, switched on, OnShow (again when already showing).
    void show();
    // OnHide, off the stack, destroyed; counts towards the interstitial.
    void hide();
    void toggle();
    void notifyBeTop() { OnTop(); }
    bool isTop() const;
    // 0 without a panel.
    int depth() const { return conePanel ? conePanel->depth() : 0; }
    void SetDepth(int d);
    int depths() const { return _depths; }
    // Lists an inner panel (renumbered at the manager's next refresh).
    void addPanel(toolkit::Panel* panel);
    void removePanel(toolkit::Panel* panel);
    // Inner panel i draws at depth() + i + 1.
    void freshInterPanel();
    // Below conePanel's object.
    engine::GameObject* GetChildByName2(std::string_view _name) const;
    void onMouseDownOrUp(engine::GameObject* go, bool flag);
    void onMouseDown(engine::GameObject* go);
    void onMouseUp(engine::GameObject* /*go*/) {}

    // --- hooks of a window class ---
    // In DoInit, before anything else: set isAutoAddPanel here.
    virtual void initAutoPanel() {}
    // Bind children and handlers. Nothing is shown yet; the window is
    // switched off right after.
    virtual void init() {}
    virtual void onClickClose() { hide(); }
    virtual void onClickBg(engine::GameObject* /*go*/) {}
    // Runs just before the window is destroyed: stop what OnShow started.
    virtual void OnHide() {}
    // Runs on every show: (re)start the content.
    virtual void OnShow() {}
    // Runs on every stack refresh that leaves this window on top.
    virtual void OnTop() {}
    virtual void DoApplicationFocus() {}
    // Off the stack, then the object destroyed.
    virtual void dispose();

    bool DoInit() override;
    void DoDestroy() override;

protected:
    // field = the T on the child at `path`; a missing child leaves it absent
    // and is logged as a warning naming the window and the path.
    template <class T>
    void BindChild(engine::Handle<T>& field, std::string_view path) {
        engine::GameObject* go = GetChildByName(path);
        if (!go) {
            MissingChild(path);
            field.Reset();
            return;
        }
        if constexpr (std::is_same_v<T, engine::GameObject>)
            field = go;
        else
            field = go->GetComponent<T>();
        if (!field) MissingChild(path);
    }
    void MissingChild(std::string_view path) const;

    void OnApplicationPause(bool /*paused*/) override { DoApplicationFocus(); }

    int _depths = 0;

private:
    bool hiding_ = false;
    void SetUpPanels();
    void CountClose();
};
