/*
 * Creates one component on demand, on a game object of its own, and reads the game ids once at
 * that point; after that it only logs. The instance is kept as a handle, so if the object has been
 * destroyed the next inst() builds a new one.
 */
#include "services/ads/VideoAdsManager.h"

#include "data/table/FromJson.h"
#include "data/table/UtilsTableData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

VideoAdsManager& VideoAdsManager::inst() {
    if (VideoAdsManager* live = inst_.Get()) return *live;
    engine::Engine& e = engine::Engine::Get();
    engine::GameObject* go = e.world().CreateGameObject("VideoAdsManager");
    go->DontDestroyOnLoad();
    VideoAdsManager* made = go->AddComponent<VideoAdsManager>();
    inst_ = made;
    made->ReadGameIds();
    return *made;
}

void VideoAdsManager::ReadGameIds() {
    const auto text = FromJson::ResourcesText("absSetting");
    if (!text) return;
    const std::vector<int> ids = UtilsTableData::GetIntListFromString(*text);
    // Both ids are needed: a list of 11 and 22 gives "11" for iOS and "22" for Android, while a
    // shorter list leaves both empty.
    if (ids.size() > 1) {
        iosGameID = std::to_string(ids[0]);
        androidGameID = std::to_string(ids[1]);
    }
}

void VideoAdsManager::Update() {
    // Limits the warning to one per instance instead of one per frame.
    if (warned_) return;
    warned_ = true;
    engine::Log::Warning("video ads: the service is not supported on this platform");
}

void VideoAdsManager::ShowAd(const std::string& zone, std::function<void()>, std::function<void()>,
                             std::function<void()>, std::function<void()>) {
    engine::Log::Error("video ads: the ad \"" + zone + "\" cannot be shown: not supported on this platform");
}
