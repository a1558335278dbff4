#include "shell/ShellServices.h"

#include "engine/Engine.h"
#include "engine/HostServices.h"

namespace {

std::unique_ptr<ShellServices>& Installed() {
    static std::unique_ptr<ShellServices> services = std::make_unique<ShellServices>();
    return services;
}

}  // namespace

ShellServices& ShellServices::Get() { return *Installed(); }

void ShellServices::Install(std::unique_ptr<ShellServices> services) {
    Installed() = services ? std::move(services) : std::make_unique<ShellServices>();
}

void ShellServices::CopyToClipboard(const std::string& text) {
    if (engine::Engine* e = engine::Engine::Current()) e->host().SetClipboardText(text);
}
