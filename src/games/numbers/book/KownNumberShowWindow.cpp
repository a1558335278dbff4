/*
 * Shows and speaks one number. The caller sets it with SetData, which stores numId and refreshes
 * picture and texts; the voice buttons later read the same numId, so what is heard matches what is
 * shown. Opening and closing the page switch the banner off and on again.
 */
#include "games/numbers/book/KownNumberShowWindow.h"

#include "assets/AssetManager.h"
#include "engine/Texture.h"
#include "games/numbers/book/NumberBookGames.h"
#include "shell/ShellServices.h"
#include "sound/NumberGameTools.h"
#include "ui/window/WindowInst.h"
#include "util/UtilsArray.h"

KownNumberShowWindow* KownNumberShowWindow::inst() {
    RegisterNumberBookTypes();
    return LoadWindowByName(inst_, UIPath);
}

void KownNumberShowWindow::init() {
    KownNumberShowWindowAutoProduce::init();
    // The three buttons differ just in the voice they pass; the number is read at the time of the
    // tap.
    SetOnClick(GuoYu.Get(), Callback<>([this] { PlaySe(GameConfig::VoiceType::CN); }), 0.5f);
    SetOnClick(YueYu.Get(), Callback<>([this] { PlaySe(GameConfig::VoiceType::YUE); }), 0.5f);
    SetOnClick(En.Get(), Callback<>([this] { PlaySe(GameConfig::VoiceType::EN); }), 0.5f);
    // This button is bound as a Button, so the click goes on the Widget of the same object.
    if (toolkit::Button* close = btnClose.Get())
        SetOnClick(close->gameObject().GetComponent<toolkit::Widget>(), Callback<>([this] { hide(); }), 0.5f);
}

// The book below keeps its banner; this page covers it.
void KownNumberShowWindow::OnShow() { ShellServices::Get().HideBanner(ShellServices::kAdmob); }

void KownNumberShowWindow::OnHide() { ShellServices::Get().ShowBanner(ShellServices::kAdmob); }

void KownNumberShowWindow::SetData(int n) {
    numId = n;
    ShowPic();
    SetTexts();
}

void KownNumberShowWindow::ShowPic() {
    // Outside 1 .. 10 there is no picture: the template's stays.
    if (numId < 1 || numId > 10) return;
    SetTexture(Cg3DTexture.Get(), AssetManager::LoadAsset<engine::Texture>(NumberPicture(numId)));
}

void KownNumberShowWindow::SetTexts() {
    // Entry 0 is a filler, so numId indexes both lists directly: 3 gives "3" and "three".
    SetText(lab_cn.Get(), UtilsArray::GetIndexFromArray(cn, numId));
    SetText(lab_en.Get(), UtilsArray::GetIndexFromArray(en, numId));
}

void KownNumberShowWindow::PlaySe(GameConfig::VoiceType type) {
    using SE = NumberGameTools::SE_TYPE;
    // Stays in force for each voice type not matched below.
    SE lang = SE::EN;
    if (type == GameConfig::VoiceType::CN) lang = SE::CN;
    else if (type == GameConfig::VoiceType::YUE) lang = SE::YUE;
    NumberGameTools::PlayNumberSe(numId, lang);
}

void KownNumberShowWindow::DoDestroy() {
    inst_.Reset();
    Window::DoDestroy();
}
