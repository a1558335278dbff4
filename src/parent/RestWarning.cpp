/*
 * Shows a countdown that depends on the play state alone: Show builds the window, and each
 * DoUpdate asks SecondsLeft for the number to print or for the sign to remove itself. The handle
 * current keeps a second Show from building another window.
 */
#include "parent/RestWarning.h"

#include "assets/AssetManager.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "parent/ParentCenterManager.h"
#include "sound/NumberGameTools.h"
#include "parent/ParentTypes.h"
#include "sound/SoundManager.h"
#include "util/UtilsTime.h"

namespace {
engine::Handle<RestWarning> current;
constexpr const char* kCorner = "AllUI/UIAnchor/TopRightAnchor";
}  // namespace

std::int64_t RestWarning::VoiceAsset() {
    switch (NumberGameTools::VoiceFor(NumberGameTools::SE_TYPE::CN)) {
        case NumberGameTools::SE_TYPE::YUE: return kVoiceYue;
        case NumberGameTools::SE_TYPE::EN: return kVoiceEn;
        default: return kVoiceCn;
    }
}

RestWarning* RestWarning::Current() { return current.Get(); }

void RestWarning::Show() {
    // Comes before the checks below, so the voice is asked for even when the clock is already up
    // or no engine runs.
    SoundManager::inst().PlaySe(VoiceAsset());
    if (current) return;
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    ParentTypes::Register();
    engine::GameObject* go = AssetManager::LoadGameObject(UIPath);
    if (!go) return;
    // Without the corner anchor the window is still shown, just not attached to it.
    if (engine::GameObject* corner = e->world().Find(kCorner)) go->SetParent(corner, false);
    go->SetActive(true);
    current = go->GetOrAddComponent<RestWarning>();
}

bool RestWarning::DoInit() {
    if (engine::GameObject* label = GetChildByName("lab_left")) lab_left = label->GetComponent<toolkit::Label>();
    return true;
}

int RestWarning::SecondsLeft() {
    ParentCenterManager& m = ParentCenterManager::inst();
    if (m.sta != ParentCenterManager::Status::Gaming) return -1;
    // The limit is in minutes and the elapsed time loses its fraction: 20 minutes and 1150.7 s
    // give 1200 - 1150 = 50. At 1139.9 s the result is 61, which is outside the last minute and
    // gives -1.
    const int left = m.GetUseGameTime() * 60 - static_cast<int>(m.checkStatusTime);
    return left > 0 && left <= 60 ? left : -1;
}

void RestWarning::DoUpdate() {
    const int left = SecondsLeft();
    if (left < 0) {
        AssetManager::Destroy(&gameObject());
        return;
    }
    SetText(lab_left.Get(), UtilsTime::SecondToTimeFomat1(left));
}
