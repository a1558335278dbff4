#pragma once
// The kinds of scene state and the machine's steps; the machine's class
// re-exports them as StatusManagerBase::StatusType / ::StateStep.
enum class StatusType { Main = 3 };

enum class StateStep {
    Loading = 0,    // the current state loads its resources
    Transform = 1,  // the state's scene is being loaded
    Start = 2,      // resources loaded; the state starts on the next frame
    Update = 3,     // the state runs
    Exit = 4,       // a switch to the next state is pending
};
