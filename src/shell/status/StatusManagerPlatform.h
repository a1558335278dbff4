#pragma once
// The app's state machine: the main state is MainStatusPlatform.
#include "shell/status/StatusManagerBase.h"

class StatusManagerPlatform : public StatusManagerBase {
public:
    explicit StatusManagerPlatform(EnginePower* owner);
    void InitAllStatus() override;
};
