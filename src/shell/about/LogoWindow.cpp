/*
 * Prepares the logo sequence and passes its completion on to the owner's callback. init() makes
 * the sprite and the mask transparent and gives the cycler a texture to work on; the cycler
 * reports back through CompletedEvent.
 */
#include "shell/about/LogoWindow.h"

#include "data/settings/SettingManager.h"
#include "shell/ShellTypes.h"
#include "toolkit/Sprite.h"
#include "toolkit/Texture.h"
#include "ui/picture/PictureContoller.h"
#include "ui/window/WindowInst.h"

LogoWindow* LogoWindow::inst() {
    ShellTypes::Register();
    return LoadWindowByPath(inst_, UIPath);
}

void LogoWindow::init() {
    if (!conePanel) return;
    if (engine::GameObject* logo = GetChildByName("LOGO")) {
        logo->GetOrAddComponent<toolkit::Sprite>()->SetAlpha(0);
        toolkit::Texture* tex = logo->GetOrAddComponent<toolkit::Texture>();
        // The callback holds a handle instead of a bare pointer, so a completion that arrives
        // after the window is gone does nothing.
        if (PictureContoller* cycler = PictureContoller::inst())
            cycler->OpenAutoReset(tex, "Logo", "logo_",
                                  [h = engine::Handle<LogoWindow>(this)] {
                                      if (LogoWindow* w = h.Get()) w->CompletedEvent();
                                  },
                                  PictureContoller::ChangeType::Alpha, true, SettingManager::inst().LogoCount);
    }
    if (engine::GameObject* mask = GetChildByName("Mask")) mask->GetOrAddComponent<toolkit::Texture>()->SetAlpha(0);
}

void LogoWindow::CompletedEvent() {
    // The callback is optional, and calling an empty std::function would throw.
    if (LogoPlayFinish) LogoPlayFinish();
}
