/*
 * Builds, shows and hides one reusable loading screen. ShowLoadingUI makes it through MakeScreen
 * when there is none, puts its pictures back and switches it on; HideLoadingUI switches it off and
 * lets the pictures go. The two halves meet in releasedPictures_, which pairs each widget with the
 * name its texture is reloaded by.
 */
#include "ui/overlay/CgLoadingManager.h"

#include "assets/AssetManager.h"
#include "engine/Engine.h"
#include "engine/ResourceLoader.h"
#include "engine/Texture.h"
#include "toolkit/Anchor.h"
#include "toolkit/Panel.h"
#include "toolkit/Texture.h"
#include "ui/UITypes.h"
#include "ui/root/AllUIManager.h"
#include "ui/widget/UtilsWidget.h"

CgLoadingManager::CgLoadingManager() : CgUIPanelBase("CgLoadingManager") { parent(); }

void CgLoadingManager::SetProgress(int value) {
    // The value is stored even without a screen, so Progress answers either way.
    if (ui_) ui_->SetProgress(value);
    progress = value;
}

LoadingUI* CgLoadingManager::MakeScreen(const std::string& path) {
    UITypes::Register();
    engine::GameObject* go = AssetManager::LoadGameObject(path.empty() ? LoadingUI::DEFAULT_PATH : path);
    if (!go) return nullptr;
    engine::GameObject* layer = parent();
    // Read before reparenting and set again after it, so the screen ends on its template's render
    // layer whatever SetParent does.
    int renderLayer = go->layer();
    go->SetParent(layer, false);
    go->SetLayer(renderLayer);
    go->transform().SetLocalPosition(glm::vec3(0));
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    go->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    go->transform().SetLocalScale(glm::vec3(1));
    auto* layerPanel = layer ? layer->GetComponent<toolkit::Panel>() : nullptr;
    auto* ownPanel = go->GetComponent<toolkit::Panel>();
    // One above the layer's own panel: a layer at depth 10 puts the screen at 11.
    if (layerPanel && ownPanel) ownPanel->SetDepth(layerPanel->depth() + 1);
    go->SetActive(true);
    LoadingUI* screen = go->GetOrAddComponent<LoadingUI>();
    if (toolkit::Anchor* bottom = AllUIManager::GetAnchor(AllUIManager::AnchorType::BottomAnchor)) {
        UtilsWidget::SetAnchor(screen->Tip.Get(), bottom, glm::vec4(0, 25, 0, 0));
        if (screen->BarProgress && screen->Bar) {
            auto* barLabel = screen->Bar->gameObject().GetOrAddComponent<toolkit::Label>();
            barLabel->SetText("");
            UtilsWidget::SetAnchor(barLabel, bottom, glm::vec4(0, 75, 0, 0));
        }
    }
    return screen;
}

LoadingUI* CgLoadingManager::ShowLoadingUI(const std::string& path, bool hideAuto) {
    HideAuto = hideAuto;
    // A screen already up keeps its tip and the tip's 2-second chain; a
    // second chain would change the tip twice as often.
    const bool alreadyUp = ui_ && ui_->gameObject().activeInHierarchy();
    // The path counts only while there is no screen; a later call with another path gets the
    // existing one.
    if (!ui_) ui_ = MakeScreen(path);
    if (!ui_) return nullptr;
    // Runs before the screen is switched on, so it does not appear with empty pictures.
    RestorePictures();
    ui_->gameObject().SetActive(true);
    if (!alreadyUp) ui_->Bigin();
    return ui_.Get();
}

void CgLoadingManager::HideLoadingUI() {
    if (!ui_) return;
    ui_->gameObject().SetActive(false);
    ReleasePictures();
}

void CgLoadingManager::ReleasePictures() {
    auto* e = engine::Engine::Current();
    if (!e || !ui_) return;
    for (toolkit::Texture* t : ui_->gameObject().GetComponentsInChildren<toolkit::Texture>(true)) {
        const auto& picture = t->mainTexture();
        // A texture without a name could not be loaded again, so it stays on its widget. Widgets
        // emptied by an earlier hide are skipped too, which avoids duplicate entries.
        if (!picture || picture->name.empty()) continue;
        releasedPictures_.emplace_back(t, picture->name);
        t->SetMainTexture(std::shared_ptr<engine::Texture>());
    }
    // The loader's cache would keep them alive otherwise.
    for (const auto& [widget, path] : releasedPictures_) e->resources().Unload(path);
}

void CgLoadingManager::RestorePictures() {
    auto* e = engine::Engine::Current();
    for (const auto& [widget, path] : releasedPictures_)
        if (widget && e) widget->SetMainTexture(e->resources().LoadTexture(path));
    releasedPictures_.clear();
}
