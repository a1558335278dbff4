/*
 * Switches a part on or off before its OnShow or OnHide hook runs; the stacking order stays with
 * MainUIManager, which isTop asks.
 */
#include "ui/root/MainUIPart.h"

#include "assets/AssetManager.h"
#include "ui/root/MainUIManager.h"

bool MainUIPart::DoInit() {
    conePanel = gameObject().GetComponent<toolkit::Panel>();
    return true;
}

bool MainUIPart::isTop() const { return MainUIManager::inst().top() == this; }

void MainUIPart::Show() {
    SetActive(&gameObject(), true);
    OnShow();
}

void MainUIPart::Hide() {
    SetActive(&gameObject(), false);
    OnHide();
}

void MainUIPart::Close() { AssetManager::Destroy(&gameObject()); }
