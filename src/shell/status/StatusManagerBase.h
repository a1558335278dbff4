#pragma once
// The scene-state machine: switches from one state to the next, loads the
// state's scene by name and calls the state's hooks in a fixed order of
// steps. The application root owns one and drives it every frame:
//   Exit -> Transform -> (scene loaded) Loading -> Start -> Update.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/EnginePower.h"
#include "shell/status/StateTransform.h"
#include "shell/status/StatusBase.h"
#include "shell/status/StatusType.h"

class StatusManagerBase {
public:
    using StatusType = ::StatusType;
    using StateStep = ::StateStep;

    // Registers the states (InitAllStatus) and logs "状态机开启".
    explicit StatusManagerBase(EnginePower* owner);
    virtual ~StatusManagerBase() = default;
    StatusManagerBase(const StatusManagerBase&) = delete;
    StatusManagerBase& operator=(const StatusManagerBase&) = delete;

    std::map<StatusType, std::unique_ptr<StatusBase>>& AllStatus() { return allStatus; }
    EnginePowerRef Owner;
    StateStep PrevStep = StateStep::Loading;
    StateStep Step = StateStep::Loading;
    StatusBase* PrevStatus = nullptr;
    StatusBase* CurrentStatus = nullptr;
    StatusBase* NextStatus = nullptr;
    StateTransform transform;
    std::vector<std::any> Paramerents;
    // The scene of the pending or current state ("" while unset).
    const std::string& SceneName() const { return _scene_name; }

    // Requests a switch; carried out by the next DoUpdateNoMatterStop. An
    // unregistered type changes nothing.
    virtual void SetNextStatus(StatusType next, const std::string& scene_name = {},
                               std::vector<std::any> paramerents = {});
    virtual void Transform() { Step = StateStep::Exit; }
    virtual void InitAllStatus();
    virtual void RegistStatus(StatusType type, std::unique_ptr<StatusBase> status);
    virtual void DoAwake();
    virtual void DoStart() {}
    virtual void DoUpDateNoStop();
    virtual void DoUpdateWhenStop();
    // The step logic; once per frame after the pause-dependent call.
    virtual void DoUpdateNoMatterStop();
    virtual void DoFixedUpdate();
    virtual void DoLateUpdate();
    virtual void DoLoadCompleted() { Step = StateStep::Start; }
    virtual void DoLevelWasLoaded(int index);

    void CleanAsset();
    // "Main" for Main, "None" for anything else: a state's default scene.
    static std::string GetNameFromStatus(StatusType type);
    static std::string TypeName(StatusType type);

protected:
    // Subclasses construct through this and call Setup() themselves, so that
    // their InitAllStatus override is the one that runs.
    struct Deferred {};
    StatusManagerBase(EnginePower* owner, Deferred);
    void Setup();

private:
    bool CurrentRuns() const { return CurrentStatus && Step == StateStep::Update; }

    std::map<StatusType, std::unique_ptr<StatusBase>> allStatus;
    std::string _scene_name;
};
