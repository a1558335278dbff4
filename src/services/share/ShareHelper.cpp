/*
 * Joins the shared parts into one text and opens ShareWindow with it, passing the link separately
 * for the QR code. The outcome comes back later: the window looks up the helper through Instance
 * and runs its callbacks, so they must be set on that component.
 */
#include "services/share/ShareHelper.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "services/share/ShareWindow.h"

ShareHelper* ShareHelper::Instance() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    // Searched first, so that repeated calls find the existing component with the callbacks set on
    // it.
    if (ShareHelper* found = e->world().FindObjectOfType<ShareHelper>()) return found;
    engine::GameObject* go = e->world().CreateGameObject("ShareHelper");
    go->DontDestroyOnLoad();
    return go->AddComponent<ShareHelper>();
}

std::string ShareHelper::ShareText(const std::string& title, const std::string& content, const std::string& url) {
    return title + "\n" + content + "\n" + url;
}

void ShareHelper::Share(const std::string& title, const std::string& content, const std::string& url,
                        const std::string& /*imgPath*/) {
    const std::string text = ShareText(title, content, url);
    engine::Log::Info("share: " + title + " / " + content + " / " + url);
    ShareWindow* window = ShareWindow::inst();
    if (!window) {
        engine::Log::Error("shareObj == null");
        return;
    }
    window->SetDataAndShow(text, url);
}

void ShareHelper::ShareImgIOS(const std::string&, const std::string&, const std::string&, const std::string&) {
    engine::Log::Error(NO_METHOD);
}
