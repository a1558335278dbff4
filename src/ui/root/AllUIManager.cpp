/*
 * Finds and caches the UI root with the objects below it, and keeps a registry of panel managers
 * and of the pairs that exclude each other. Lookups that miss their cache go through getRoot,
 * which finds, loads or builds a root when its handle is empty. The registry holds plain pointers
 * it does not own, so a manager has to be removed with Forget before it is destroyed. ShowPanel
 * and HidePanel switch a manager's layer and then call its hook.
 */
#include "ui/root/AllUIManager.h"

#include <algorithm>

#include "assets/AssetManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "toolkit/Anchor.h"
#include "toolkit/UICamera.h"
#include "toolkit/UIRoot.h"
#include "ui/root/AllUIConfigMono.h"
#include "ui/root/CgUIConfig.h"
#include "ui/root/CgUIPanelBase.h"
#include "ui/root/UICatch.h"

namespace {
constexpr const char* kRootTemplate = "UI/AllUI";
constexpr float kUICameraDepth = 10;
}  // namespace

// GetAnchor uses these strings as object names in a path, so they have to match the objects under
// "UIAnchor". A value outside the enum gives "".
const char* AllUIManager::AnchorName(AnchorType type) {
    switch (type) {
        case AnchorType::CenterAnchor: return "CenterAnchor";
        case AnchorType::TopAnchor: return "TopAnchor";
        case AnchorType::LeftAnchor: return "LeftAnchor";
        case AnchorType::RightAnchor: return "RightAnchor";
        case AnchorType::BottomAnchor: return "BottomAnchor";
        case AnchorType::TopLeftAnchor: return "TopLeftAnchor";
        case AnchorType::TopRightAnchor: return "TopRightAnchor";
        case AnchorType::BottomLeftAnchor: return "BottomLeftAnchor";
        case AnchorType::BottomRightAnchor: return "BottomRightAnchor";
    }
    return "";
}

toolkit::UIRoot* AllUIManager::getRoot() {
    if (root) return root.Get();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    auto& world = e->world();
    toolkit::UIRoot* found = world.FindObjectOfType<toolkit::UIRoot>();
    if (!found) {
        if (engine::GameObject* go = AssetManager::LoadGameObject(kRootTemplate)) {
            go->SetName(CgUIConfig::ALL_UI);
            found = go->GetOrAddComponent<toolkit::UIRoot>();
        } else {
            // Without its template the UI still gets a camera, so it draws and takes touches.
            found = toolkit::UIRoot::Create(world, CgUIConfig::ALL_UI);
        }
    }
    root = found;
    // Objects cached below an earlier root are no longer valid for the new one, so they are
    // dropped here and looked up again when next asked for.
    hashPanelContain.clear();
    mainUIGo.Reset();
    windowsGo.Reset();
    configMono.Reset();
    uiCamera = found->gameObject().GetComponentInChildren<toolkit::UICamera>(true);
    if (uiCamera) {
        if (engine::Camera* cam = uiCamera->camera()) cam->depth = kUICameraDepth;
    }
    return found;
}

engine::GameObject* AllUIManager::RootObject() {
    toolkit::UIRoot* r = getRoot();
    return r ? &r->gameObject() : nullptr;
}

toolkit::UICamera* AllUIManager::getUICamera() {
    if (!uiCamera || !root) getRoot();
    return uiCamera.Get();
}

AllUIConfigMono* AllUIManager::ConfigMono() {
    if (!configMono) {
        engine::GameObject* go = RootObject();
        configMono = go ? go->GetComponent<AllUIConfigMono>() : nullptr;
    }
    return configMono.Get();
}

engine::GameObject* AllUIManager::MainUI() {
    // A failed search leaves the handle empty, so each later call searches again and can find an
    // object added in the meantime.
    if (!mainUIGo) {
        engine::GameObject* go = RootObject();
        mainUIGo = go ? go->Find("MainUI") : nullptr;
    }
    return mainUIGo.Get();
}

engine::GameObject* AllUIManager::Windows() {
    if (!windowsGo) {
        engine::GameObject* go = RootObject();
        windowsGo = go ? go->Find("Windows") : nullptr;
    }
    return windowsGo.Get();
}

engine::GameObject* AllUIManager::GetPanelContain(CgUIPanelBase* pan) { return pan ? pan->parent() : nullptr; }

engine::GameObject* AllUIManager::GetPanelContain(const std::string& s) {
    // The root is resolved before the map is searched, because getRoot clears the map when it
    // takes a new root and would invalidate the iterator.
    engine::GameObject* rootGo = RootObject();
    if (!rootGo) return nullptr;
    auto it = hashPanelContain.find(s);
    if (it != hashPanelContain.end() && it->second) return it->second.Get();
    engine::GameObject* go = rootGo->Find(s);
    // Only hits are stored. An entry whose object has gone fails the handle test above and is
    // overwritten here after a new search.
    if (go) hashPanelContain[s] = go;
    return go;
}

void AllUIManager::Init(bool is_catch_input) {
    IsCatchInput = is_catch_input;
    UICatch::inst().Init();
    if (engine::GameObject* go = RootObject()) go->DontDestroyOnLoad();
}

void AllUIManager::AddPanel(const std::string& nam, CgUIPanelBase* o) {
    if (!o || nam.empty()) return;
    registry().panels[nam] = o;
}

// Drops only the names; the exclusion pairs stay until Forget removes them.
void AllUIManager::Clear() { registry().panels.clear(); }

CgUIPanelBase* AllUIManager::GetPanel(const std::string& nam) {
    auto it = registry().panels.find(nam);
    return it == registry().panels.end() ? nullptr : it->second;
}

void AllUIManager::SetDepths(const std::vector<std::pair<std::string, int>>& dic) {
    for (const auto& [name, depth] : dic)
        if (CgUIPanelBase* p = GetPanel(name)) p->SetDepth(depth);
}

int AllUIManager::GetDepth(const std::string& key) {
    if (key.empty()) return 0;
    CgUIPanelBase* p = GetPanel(key);
    return p ? p->depth() : 0;
}

void AllUIManager::SetHostilityPanel(CgUIPanelBase* panel1, CgUIPanelBase* panel2) {
    if (!panel1 || !panel2) return;
    auto addOnce = [](std::vector<CgUIPanelBase*>& list, CgUIPanelBase* p) {
        if (std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
    };
    // The pair is stored in both directions, so showing either one hides the other. Exclusions do
    // not carry over: after pairing A with B and A with C, showing B hides A but leaves C alone.
    addOnce(registry().hostilityPanelContianters[panel1], panel2);
    addOnce(registry().hostilityPanelContianters[panel2], panel1);
}

void AllUIManager::ShowPanel(CgUIPanelBase* panel) {
    if (!panel) return;
    // The layer is activated first, so OnShow runs after the switch.
    CgUIPanelBase::SetActive(panel->parent(), true);
    panel->OnShow();
    auto it = registry().hostilityPanelContianters.find(panel);
    // The panel is already shown at this point; a panel that was never paired is logged and simply
    // has nothing to hide.
    if (it == registry().hostilityPanelContianters.end()) {
        engine::Log::Error("key is not in the dictionary,key=" + panel->className());
        return;
    }
    // A copy: an OnHide may change the exclusions.
    std::vector<CgUIPanelBase*> others = it->second;
    for (CgUIPanelBase* other : others) HidePanel(other);
}

void AllUIManager::HidePanel(CgUIPanelBase* panel) {
    if (!panel) return;
    CgUIPanelBase::SetActive(panel->parent(), false);
    // Called even when the layer was already inactive, as for an excluded panel that was not
    // showing, so OnHide must tolerate repeated calls.
    panel->OnHide();
}

toolkit::Anchor* AllUIManager::GetAnchor(AnchorType anchorType) {
    engine::GameObject* go = GetPanelContain(std::string("UIAnchor/") + AnchorName(anchorType));
    return go ? go->GetComponent<toolkit::Anchor>() : nullptr;
}

AllUIManager::Registry& AllUIManager::registry() {
    static auto* r = new Registry;
    return *r;
}

void AllUIManager::Forget(CgUIPanelBase* panel) {
    // Compares pointers, not names, because one manager can be registered under several names.
    std::erase_if(registry().panels, [panel](const auto& entry) { return entry.second == panel; });
    registry().hostilityPanelContianters.erase(panel);
    // The panel must also leave the lists of its partners, or showing one of them would call
    // HidePanel on a destroyed object. A partner's list may end up empty but keeps its key, so
    // ShowPanel still finds it and logs nothing.
    for (auto& [owner, list] : registry().hostilityPanelContianters) std::erase(list, panel);
}
