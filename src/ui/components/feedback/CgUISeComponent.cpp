/*
 * Plays a sound through PlaySe at the one moment playTime selects: Awake subscribes to clicks or
 * plays at once, while OnEnable and Start cover the other two. PlaySe is virtual, so the custom
 * component changes only what is played.
 */
#include "ui/components/feedback/CgUISeComponent.h"

#include "engine/GameObject.h"
#include "sound/SoundManager.h"
#include "toolkit/EventListener.h"

void CgUISeComponent::Awake() {
    if (playTime == PlayTime::Click) {
        // The click handler may outlive this component, so it holds a handle and tests it.
        engine::Handle<CgUISeComponent> self(this);
        toolkit::EventListener::Get(&gameObject())->onClick.Add([self](engine::GameObject*) {
            if (self) self->PlaySe();
        });
    } else if (playTime == PlayTime::Create) {
        PlaySe();
    }
}

void CgUISeComponent::OnEnable() {
    if (playTime == PlayTime::Enable) PlaySe();
}

void CgUISeComponent::Start() {
    if (playTime == PlayTime::FirstTick) PlaySe();
}

void CgUISeComponent::PlaySe() { SoundManager::inst().PlaySe(SoundId(type), transform().position()); }

void CgUISeCustomComponent::PlaySe() {
    if (assetType == SeAssetType::AssetId) {
        SoundManager::inst().PlaySe(SeId);
        return;
    }
    if (ac) SoundManager::inst().PlayAudioClip(ac);
}
