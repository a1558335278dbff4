/*
 * Carries one scene switch for the state machine. StartTranform arms it with a scene name,
 * DoUpDate requests the scene, and DoLevelWasLoaded moves it to End, after which the next DoUpDate
 * clears IsTransform. Without a Manager a request is ignored.
 */
#include "shell/status/StateTransform.h"

#include "assets/AssetManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "shell/status/StatusBase.h"
#include "shell/status/StatusManagerBase.h"

void StateTransform::StartTranform(const std::string& scene_name) {
    if (!Manager) return;
    JumpScene = scene_name;
    IsTransform = true;
    Step = TransformStep::PrevExit;
}

void StateTransform::DoUpDate() {
    if (!IsTransform) return;
    if (Step == TransformStep::End) {
        IsTransform = false;
        return;
    }
    if (Step != TransformStep::PrevExit) return;
    engine::Log::Info("加载下一状态的场景=" + JumpScene);
    std::string scene = JumpScene;
    // An empty name falls back to the current state's own scene, "Main" for StatusType::Main, or
    // to "None" without a current state.
    if (scene.empty()) {
        engine::Log::Warning("没有该场景,开始跳到状态对应的场景");
        const StatusBase* current = Manager ? Manager->CurrentStatus : nullptr;
        scene = current ? StatusManagerBase::GetNameFromStatus(current->Type) : "None";
    }
    if (engine::Engine* e = engine::Engine::Current()) e->world().LoadScene(scene);
}

void StateTransform::DoLevelWasLoaded(int /*index*/) {
    Step = TransformStep::End;
    JumpScene.clear();
}

void StateTransform::DisposeScene() { AssetManager::DisposeNoUseResource(); }
