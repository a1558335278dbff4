/*
 * Builds the base without registration, then calls Setup() here, where the InitAllStatus override
 * is already in place.
 */
#include "shell/status/StatusManagerPlatform.h"

#include "shell/status/MainStatusPlatform.h"

StatusManagerPlatform::StatusManagerPlatform(EnginePower* owner) : StatusManagerBase(owner, Deferred{}) { Setup(); }

void StatusManagerPlatform::InitAllStatus() {
    RegistStatus(StatusType::Main, std::make_unique<MainStatusPlatform>());
}
