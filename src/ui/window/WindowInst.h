#pragma once
// The single instance of a window class: read `inst()` to get the window,
// built from its object template when there is none (or the last one was
// destroyed). Two forms:
//   - path form: `UIPath` is a resources path; the window component of the
//     instance's root is taken (attached when the template has none);
//   - name form: the template is found by the class's catalogue name and
//     carries no window component; a new one is attached.
// Attaching runs the window's DoInit at once (init(), then switched off).
// A template that cannot be loaded leaves `inst()` nothing.
#include <string_view>

#include "assets/AssetManager.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/UITypes.h"

template <class T>
T* LoadWindowByPath(engine::Handle<T>& slot, std::string_view uiPath) {
    if (slot) return slot.Get();
    UITypes::Register();
    engine::GameObject* go = AssetManager::LoadGameObject(uiPath);
    if (!go) return nullptr;
    // The window's DoInit must run now (it switches the window off itself).
    go->SetActive(true);
    T* w = go->GetOrAddComponent<T>();
    slot = w;
    return w;
}

template <class T>
T* LoadWindowByName(engine::Handle<T>& slot, std::string_view className) {
    if (slot) return slot.Get();
    UITypes::Register();
    engine::GameObject* go = AssetManager::LoadGameObject(className);
    if (!go) return nullptr;
    go->SetActive(true);
    T* w = go->AddComponent<T>();
    slot = w;
    return w;
}

// Loads the template into the asset cache without making an instance.
inline void ReloadWindowTemplate(std::string_view uiPath) { AssetManager::LoadAsset(uiPath); }
