/*
 * Keeps the main-UI parts in a list whose order is their drawing order, the last one being the
 * top. Adding and removing edit the list and then call refresh, which drops dead parts, picks the
 * top again and renumbers the depths. The list holds handles, so a part destroyed elsewhere stays
 * listed until the next refresh.
 */
#include "ui/root/MainUIManager.h"

#include <algorithm>

#include "assets/AssetManager.h"
#include "engine/Engine.h"
#include "ui/root/MainUIPart.h"

namespace {

// The first object of that name anywhere in the loaded scenes.
engine::GameObject* FindByName(engine::GameObject* go, const std::string& name) {
    if (go->name() == name) return go;
    for (engine::GameObject* child : go->children())
        if (engine::GameObject* found = FindByName(child, name)) return found;
    return nullptr;
}

}  // namespace

MainUIManager::MainUIManager() : CgUIPanelBase("MainUIManager") {
    if (engine::Engine* e = engine::Engine::Current()) {
        for (engine::GameObject* r : e->world().roots())
            if (engine::GameObject* go = FindByName(r, MAIN_UI_NAME)) {
                // Once set here, parent() returns this object and does not search by path.
                SetParentObject(go);
                break;
            }
    }
}

void MainUIManager::addUI(MainUIPart* part) {
    if (!engine::IsLive(part)) return;
    auto it = std::find_if(uis.begin(), uis.end(), [part](const auto& h) { return h.Get() == part; });
    // A listed part is only taken out here and appended again below, so it moves to the top and
    // keeps its place and scale.
    if (it != uis.end()) {
        uis.erase(it);
    } else if (engine::GameObject* layer = parent()) {
        auto& t = part->gameObject();
        t.SetParent(layer, false);
        t.transform().SetLocalScale(glm::vec3(1));
        t.transform().SetLocalPosition(glm::vec3(0));
    }
    uis.emplace_back(part);
    refresh();
}

void MainUIManager::removeUI(MainUIPart* ui) {
    if (!ui) return;
    std::erase_if(uis, [ui](const auto& h) { return h.Get() == ui; });
    SetActive(ui, false);
    refresh();
}

void MainUIManager::refresh() {
    // Must come first, because the loop below uses each remaining handle without a check.
    std::erase_if(uis, [](const auto& h) { return !h; });
    top_ = uis.empty() ? nullptr : uis.back().Get();
    int base = depth();
    // With the layer at depth 10, three parts get 10, 11 and 12.
    for (std::size_t i = 0; i < uis.size(); ++i) uis[i]->SetDepth(base + static_cast<int>(i));
}

std::vector<MainUIPart*> MainUIManager::AllUIParts() const {
    std::vector<MainUIPart*> out;
    for (const auto& h : uis)
        if (h) out.push_back(h.Get());
    return out;
}

// Holds only until the next refresh, which makes the last part in the list the top again.
void MainUIManager::SetTop(MainUIPart* part) { top_ = part; }
