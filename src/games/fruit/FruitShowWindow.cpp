/*
 * Fills the detail page from one fruit record and speaks the fruit's name on request. SetData
 * stores the record and its id first, because the picture, the texts and the later voice buttons
 * all work from them.
 */
#include "games/fruit/FruitShowWindow.h"

#include "games/fruit/FruitGames.h"
#include "shell/ShellServices.h"
#include "sound/SoundManager.h"
#include "ui/window/WindowInst.h"

FruitShowWindow* FruitShowWindow::inst() {
    RegisterFruitTypes();
    return LoadWindowByPath(inst_, UIPath);
}

void FruitShowWindow::init() {
    SetOnClick(GuoBtn.Get(), Callback<>([this] { PlaySe(GameConfig::VoiceType::CN); }), 0.5f);
    SetOnClick(YueBtn.Get(), Callback<>([this] { PlaySe(GameConfig::VoiceType::YUE); }), 0.5f);
    SetOnClick(ENBtn.Get(), Callback<>([this] { PlaySe(GameConfig::VoiceType::EN); }), 0.5f);
}

void FruitShowWindow::OnShow() { ShellServices::Get().HideBanner(ShellServices::kAdmob); }

// The list window below is still open; its banner comes back.
void FruitShowWindow::OnHide() { ShellServices::Get().ShowBanner(ShellServices::kAdmob); }

void FruitShowWindow::SetData(std::shared_ptr<FruitData> record) {
    fruitData = std::move(record);
    // Without a record the id falls back to 0, and the labels are blanked by SetTexts.
    fruitId = fruitData ? fruitData->id : 0;
    ShowPic();
    SetTexts();
}

void FruitShowWindow::ShowPic() {
    // Without a record the picture stays as the template has it.
    if (!fruitData) return;
    // The large picture's id lies a fixed distance above the icon's: pic 500 would load 100500.
    SetTexture(picTex.Get(), static_cast<std::int64_t>(fruitData->pic) + kLargePicture);
}

void FruitShowWindow::SetTexts() {
    SetText(LabCN.Get(), fruitData ? fruitData->desc_cn : std::string());
    SetText(LabEN.Get(), fruitData ? fruitData->desc_en : std::string());
    SetText(LabDesc.Get(), std::string());
}

// The sound id is the language's base plus the fruit id, so fruit 5 in Cantonese is 40300005. A
// type other than CN or YUE speaks English.
void FruitShowWindow::PlaySe(GameConfig::VoiceType type) {
    int base = kEnglishBase;
    if (type == GameConfig::VoiceType::CN) base = kMandarinBase;
    else if (type == GameConfig::VoiceType::YUE) base = kCantoneseBase;
    SoundManager::inst().PlaySeOnly(static_cast<std::int64_t>(fruitId) + base);
}
