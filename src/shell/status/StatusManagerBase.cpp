/*
 * Moves the app between scene states in a fixed cycle. SetNextStatus records the target;
 * DoUpdateNoMatterStop, called once a frame, then leaves the old state and requests the scene
 * (Exit, Transform), loads the new state once the scene is in (Loading), and starts and updates it
 * (Start, Update). DoLevelWasLoaded makes the move to Loading. The states are owned by allStatus;
 * NextStatus, CurrentStatus and PrevStatus only point into it.
 */
#include "shell/status/StatusManagerBase.h"

#include "assets/AssetManager.h"
#include "engine/Log.h"

StatusManagerBase::StatusManagerBase(EnginePower* owner) : Owner(owner) { Setup(); }

// Leaves Setup to the caller, since a call made in this constructor would not reach a subclass's
// override.
StatusManagerBase::StatusManagerBase(EnginePower* owner, Deferred) : Owner(owner) {}

void StatusManagerBase::Setup() {
    InitAllStatus();
    transform.Init(this);
    DoAwake();
}

void StatusManagerBase::DoAwake() { engine::Log::Info("状态机开启"); }

void StatusManagerBase::InitAllStatus() { RegistStatus(StatusType::Main, std::make_unique<MainStatusBase>()); }

void StatusManagerBase::RegistStatus(StatusType type, std::unique_ptr<StatusBase> status) {
    // A null state or an already registered type is dropped, so a subclass that wants its own main
    // state must register it first.
    if (!status || allStatus.count(type)) return;
    status->SetManager(this);
    allStatus.emplace(type, std::move(status));
}

std::string StatusManagerBase::GetNameFromStatus(StatusType type) { return type == StatusType::Main ? "Main" : "None"; }

std::string StatusManagerBase::TypeName(StatusType type) { return type == StatusType::Main ? "Main" : "None"; }

void StatusManagerBase::CleanAsset() { AssetManager::Clear(false); }

void StatusManagerBase::SetNextStatus(StatusType next, const std::string& scene_name, std::vector<std::any> paramerents) {
    auto it = allStatus.find(next);
    if (it == allStatus.end()) return;
    const std::string scene = scene_name.empty() ? GetNameFromStatus(next) : scene_name;
    engine::Log::Info("Set Next=" + TypeName(next) + ",name=" + scene);
    _scene_name = scene;
    Paramerents = std::move(paramerents);
    NextStatus = it->second.get();
    Transform();
}

void StatusManagerBase::DoUpDateNoStop() {
    if (CurrentRuns()) CurrentStatus->DoUpdateNoStop();
}

void StatusManagerBase::DoUpdateWhenStop() {
    if (CurrentRuns()) CurrentStatus->DoUpdateWhenStop();
}

void StatusManagerBase::DoFixedUpdate() {
    if (CurrentRuns()) CurrentStatus->DoFixedUpdate();
}

void StatusManagerBase::DoLateUpdate() {
    if (CurrentRuns()) CurrentStatus->DoLateUpdate();
}

void StatusManagerBase::DoLevelWasLoaded(int index) {
    transform.DoLevelWasLoaded(index);
    Step = StateStep::Loading;
}

void StatusManagerBase::DoUpdateNoMatterStop() {
    switch (Step) {
        case StateStep::Loading:
            // A state loads once per entry.
            if (!CurrentStatus || PrevStep == StateStep::Loading) return;
            // Marked before DoStartLoad; while loading goes on the step stays Loading, and later
            // frames return at the check above.
            PrevStep = StateStep::Loading;
            CurrentStatus->DoStartLoad();
            transform.DoUpDate();
            return;
        case StateStep::Transform:
            transform.DoUpDate();
            return;
        case StateStep::Start:
            if (!CurrentStatus) return;
            PrevStep = StateStep::Start;
            // Set before DoStart, so a step change made inside it is kept.
            Step = StateStep::Update;
            CurrentStatus->DoStart();
            transform.DoUpDate();
            return;
        case StateStep::Update:
            if (!CurrentStatus) return;
            PrevStep = StateStep::Update;
            CurrentStatus->DoUpdate();
            return;
        case StateStep::Exit:
            if (!NextStatus) return;
            CleanAsset();
            PrevStep = StateStep::Exit;
            if (CurrentStatus) CurrentStatus->DoExit();
            PrevStatus = CurrentStatus;
            CurrentStatus = NextStatus;
            CurrentStatus->Paramas = Paramerents;
            transform.StartTranform(SceneName());
            // Set before DoUpDate requests the scene, so that a load reported during the request
            // can still move Step on to Loading.
            Step = StateStep::Transform;
            transform.DoUpDate();
            return;
    }
}
