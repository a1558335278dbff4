/*
 * Draws a finger count from 1 to 10 and shows it on one or two hand pictures. The answer handling
 * sits in the base window; the overrides here supply the number and its picture.
 */
#include "games/numbers/counting/ShuFingerWindow.h"

#include "assets/AssetManager.h"
#include "engine/Texture.h"
#include "games/numbers/common/NumberQuizGames.h"
#include "ui/window/WindowInst.h"
#include "util/UtilsRandom.h"

void ShuFingerWindowAutoProduce::init() {
    NumberAnswerWindow::init();
    BindChild(tex, "content/tex");
    BindChild(tex_1, "content/tex_1");
    BindChild(tex_2, "content/tex_2");
}

ShuFingerWindow* ShuFingerWindow::inst() {
    RegisterNumberQuizTypes();
    return LoadWindowByName(inst_, UIPath);
}

int ShuFingerWindow::DrawQuestion() { return UtilsRandom::Range(kLowest, kAboveHighest); }

void ShuFingerWindow::ShowHand(toolkit::Texture* widget, int fingers) {
    SetTexture(widget, AssetManager::LoadAsset<engine::Texture>("finger/" + std::to_string(fingers)));
    SetActive(widget, true);
}

void ShuFingerWindow::SetCustomUI(int n) {
    // Both branches set all three widgets, so no hand of an earlier question stays visible. 7
    // gives a full hand of 5 and a second one of 7 - 5 = 2.
    if (n <= 5) {
        ShowHand(tex.Get(), n);
        SetActive(tex_1.Get(), false);
        SetActive(tex_2.Get(), false);
    } else {
        SetActive(tex.Get(), false);
        ShowHand(tex_1.Get(), 5);
        ShowHand(tex_2.Get(), n - 5);
    }
}

void ShuFingerWindow::DoDestroy() {
    inst_.Reset();
    NumberAnswerWindow::DoDestroy();
}
