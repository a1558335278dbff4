/*
 * Hosts the debug panels and drives their shared GUI frame. Panels enter the host's list from
 * Awake, and OnGUI wraps their drawing between BeginFrame and EndFrame of a layer it creates on
 * demand. The list holds handles, so a destroyed panel needs no call to unregister.
 */
#include "data/diagnostics/DebugPanel.h"

#include "data/diagnostics/ImGuiLayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

void DebugPanel::Awake() {
    if (GUITestMono* host = GUITestMono::inst()) host->Register(this);
    DoAwake();
}

GUITestMono::GUITestMono() { WantHooks(kGUI); }
GUITestMono::~GUITestMono() = default;

GUITestMono* GUITestMono::inst() {
    if (GUITestMono* live = inst_.Get()) return live;
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::GameObject* go = e->world().CreateGameObject("GUITestMono");
    go->DontDestroyOnLoad();
    GUITestMono* host = go->AddComponent<GUITestMono>();
    inst_ = host;
    return host;
}

void GUITestMono::Register(DebugPanel* panel) {
    if (panel) panels_.emplace_back(panel);
}

std::size_t GUITestMono::PanelCount() const {
    std::size_t n = 0;
    for (const auto& p : panels_)
        if (p) ++n;
    return n;
}

void GUITestMono::OnGUI() {
    std::erase_if(panels_, [](const engine::Handle<DebugPanel>& p) { return !p; });
    // Leaving here before the layer exists means that no ImGui context is made until a panel is
    // registered.
    if (panels_.empty()) return;
    if (!layer_) layer_ = std::make_unique<ImGuiLayer>(engine::Engine::Get());
    if (!layer_->BeginFrame()) return;
    // A snapshot: a panel may create or destroy panels while drawing.
    const auto panels = panels_;
    for (const auto& panel : panels)
        if (DebugPanel* p = panel.Get(); p && p->isActiveAndEnabled()) p->DoGUI();
    layer_->EndFrame();
    ++frames_;
}

// Destroying the layer removes its event listener and draw pass from the engine; both capture the
// layer's address.
void GUITestMono::OnDestroy() { layer_.reset(); }
