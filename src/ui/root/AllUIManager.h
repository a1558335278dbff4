#pragma once
// The UI root and its layers: finds or builds the root "AllUI" (from the
// template "UI/AllUI"), keeps the registered panel managers by name, sets
// their depths, shows and hides layers (with mutually exclusive pairs), and
// finds the edge anchors. All static; the managers themselves are owned by
// their classes and unregister themselves when they go.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace toolkit {
class Anchor;
class UICamera;
class UIRoot;
}  // namespace toolkit

class AllUIConfigMono;
class CgUIPanelBase;

class AllUIManager {
public:
    enum class AnchorType {
        CenterAnchor = 0,
        TopAnchor = 1,
        LeftAnchor = 2,
        RightAnchor = 3,
        BottomAnchor = 4,
        TopLeftAnchor = 5,
        TopRightAnchor = 6,
        BottomLeftAnchor = 7,
        BottomRightAnchor = 8,
    };
    static const char* AnchorName(AnchorType type);

    // Whether masks block game-level input (UICatch).
    static inline bool IsCatchInput = false;

    // The UI root: one found in the scene, else an instance of "UI/AllUI"
    // named "AllUI", else an empty root "AllUI" with a UI camera. Its UI
    // camera draws at depth 10. Nothing without a running engine.
    static toolkit::UIRoot* getRoot();
    static toolkit::UICamera* getUICamera();
    static AllUIConfigMono* ConfigMono();
    static engine::GameObject* MainUI();
    static engine::GameObject* Windows();
    static engine::GameObject* GetPanelContain(CgUIPanelBase* pan);
    // The root's descendant at `s`, remembered once found.
    static engine::GameObject* GetPanelContain(const std::string& s);

    // Catching on or off, the catch counter back to 0, the root kept across
    // scene loads.
    static void Init(bool is_catch_input);
    // Registers (or replaces) `o` under `nam`; ignored for nothing or "".
    static void AddPanel(const std::string& nam, CgUIPanelBase* o);
    static void Clear();
    static CgUIPanelBase* GetPanel(const std::string& nam);
    // Names without a manager are skipped.
    static void SetDepths(const std::vector<std::pair<std::string, int>>& dic);
    // 0 for "" or a name without a manager.
    static int GetDepth(const std::string& key);

    static void SetHostilityPanel(CgUIPanelBase* panel1, CgUIPanelBase* panel2);
    static void ShowPanel(CgUIPanelBase* panel);
    static void HidePanel(CgUIPanelBase* panel);

    // The anchor on "UIAnchor/<type name>" below the root, or nothing.
    static toolkit::Anchor* GetAnchor(AnchorType anchorType);

    // A manager that goes away leaves every registration (called by its destructor).
    static void Forget(CgUIPanelBase* panel);

private:
    static engine::GameObject* RootObject();

    static inline engine::Handle<AllUIConfigMono> configMono;
    static inline engine::Handle<toolkit::UICamera> uiCamera;
    static inline engine::Handle<toolkit::UIRoot> root;
    static inline engine::Handle<engine::GameObject> mainUIGo, windowsGo;
    static inline std::map<std::string, engine::Handle<engine::GameObject>> hashPanelContain;
    struct Registry {
        std::map<std::string, CgUIPanelBase*> panels;
        std::map<CgUIPanelBase*, std::vector<CgUIPanelBase*>> hostilityPanelContianters;
    };
    // Never destroyed: managers kept in static slots unregister during exit,
    // in whatever order the statics go.
    static Registry& registry();
};
