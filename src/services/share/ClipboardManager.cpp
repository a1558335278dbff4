/*
 * Hands the text to the current engine's host; without an engine it logs a warning and copies
 * nothing.
 */
#include "services/share/ClipboardManager.h"

#include "engine/Engine.h"
#include "engine/HostServices.h"
#include "engine/Log.h"

void ClipboardManager::CopyToClipboard(const std::string& input) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) {
        engine::Log::Warning("clipboard: no host to copy to");
        return;
    }
    e->host().SetClipboardText(input);
}
