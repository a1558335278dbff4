#pragma once
// The scene loader of the state machine: requests the next state's scene and
// waits for the engine to report it loaded.
#include <string>

class StatusManagerBase;

class StateTransform {
public:
    enum class TransformStep { None = 0, PrevExit = 1, LoadSources = 2, End = 3 };

    StatusManagerBase* Manager = nullptr;
    TransformStep Step = TransformStep::None;
    bool IsTransform = false;
    std::string JumpScene;

    void Init(StatusManagerBase* manager) { Manager = manager; }
    void StartTranform(const std::string& scene_name);
    // Once per frame from the machine: requests the scene while PrevExit
    // (again on every frame until it has loaded), ends the switch after End.
    void DoUpDate();
    void DoLevelWasLoaded(int index);
    void DisposeScene();
};
