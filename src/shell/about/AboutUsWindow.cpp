/*
 * Shows the account's QR picture and copies the account name on a tap. Both click targets lead to
 * CopyWeChat, which asks PublicAccount for the name on each tap, hands it to the installed
 * ShellServices and then opens the confirming box.
 */
#include "shell/about/AboutUsWindow.h"

#include "assets/AssetManager.h"
#include "data/settings/LanguageManager.h"
#include "data/settings/SettingManager.h"
#include "data/table/FromJson.h"
#include "data/table/UtilsJson.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "shell/ShellServices.h"
#include "shell/ShellTypes.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/window/WindowInst.h"

AboutUsWindow* AboutUsWindow::inst() {
    ShellTypes::Register();
    return LoadWindowByPath(inst_, UIPath);
}

std::string AboutUsWindow::PublicAccount() {
    const std::string path = SettingManager::SAVE_PATH();
    // With no path set the name is empty and no load is tried; the lookup below passes the same
    // empty string as its default.
    if (path.empty()) return {};
    const JsonData setup = FromJson::LoadAsJsonDataFromResources(path, true);
    return UtilsJson::GetStringFromKey(setup, "public_account", "");
}

void AboutUsWindow::init() {
    engine::Log::Info("enter about us");
    SetTexture(btnBarCode.Get(), AssetManager::LoadAsset<engine::Texture>(QR_TEXTURE));
    SetOnClick(btnBarCode.Get(), Callback<>([this] { CopyWeChat(); }), 0.5f);
    SetOnClick(btnCopy.Get(), Callback<>([this] { CopyWeChat(); }), 0.5f);
}

void AboutUsWindow::CopyWeChat() {
    ShellServices::Get().CopyToClipboard(PublicAccount());
    MessageBoxManager::inst().ShowMessageBoxOneBtn(LanguageManager::inst().GetTxt("copyComplete"), "好", {}, false, 0);
}
