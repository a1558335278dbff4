#pragma once
// Immediate-mode debug panels (Dear ImGui). A panel registers itself when it
// is created; the registry's host object "GUITestMono" (made on first use,
// kept across scene loads) runs one GUI frame per engine GUI pass and calls
// DoGUI of every live panel in registration order.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class DebugPanel : public engine::Component {
public:
    // Runs once, right after the panel registered (from Awake).
    virtual void DoAwake() {}
    // Draws the panel with ImGui calls; runs inside the host's GUI frame.
    virtual void DoGUI() {}

protected:
    void Awake() override;
};

class ImGuiLayer;

class GUITestMono : public engine::Component {
public:
    GUITestMono();
    ~GUITestMono() override;

    // The live host, made when there is none; nullptr without an engine.
    static GUITestMono* inst();
    void Register(DebugPanel* panel);
    std::size_t PanelCount() const;
    // Frames in which the panels were drawn (for checks and tests).
    std::uint64_t framesDrawn() const { return frames_; }

protected:
    void OnGUI() override;
    void OnDestroy() override;

private:
    std::vector<engine::Handle<DebugPanel>> panels_;
    std::unique_ptr<ImGuiLayer> layer_;
    std::uint64_t frames_ = 0;
    static inline engine::Handle<GUITestMono> inst_;
};
