#pragma once
// The second, video-only ad network. It has no desktop service: on its first
// tick it warns that it is not supported here, every ShowAd logs that the ad
// cannot be shown and calls nothing back, and every query is false. The
// network's game ids come from the text asset "absSetting" ("ios|android|").
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

class VideoAdsManager : public engine::Component {
public:
    static constexpr const char* ZONE_REWARD = "rewardedVideo";
    static constexpr const char* ZONE_NORMAL = "video";

    std::string iosGameID;
    std::string androidGameID;
    bool enableTestMode = false;
    std::function<void()> _handleFinished;
    std::function<void()> _handleSkipped;
    std::function<void()> _handleFailed;
    std::function<void()> _onContinue;

    VideoAdsManager() { WantHooks(kUpdate); }

    // Makes the instance (a scene object that survives scene loads) when there
    // is none in this run.
    static VideoAdsManager& inst();
    static VideoAdsManager* Current() { return inst_.Get(); }

    void Init() {}
    bool isShowing() const { return false; }
    bool isSupported() const { return false; }
    bool isInitialized() const { return false; }
    bool IsReady() const { return false; }
    bool IsReady(const std::string&) const { return false; }
    void ShowAd(const std::string& zone, std::function<void()> finished = {}, std::function<void()> skipped = {},
                std::function<void()> failed = {}, std::function<void()> onContinue = {});

protected:
    void Update() override;

private:
    void ReadGameIds();
    static inline engine::Handle<VideoAdsManager> inst_;
    bool warned_ = false;
};
