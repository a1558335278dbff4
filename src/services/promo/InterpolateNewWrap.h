#pragma once
// Starts the recommended-apps list with this app's settings: the server is
// the setup file's "promo_server" (a base URL ending in "/").
#include <string>

#include "core/SingerObject.h"
#include "services/promo/InterpolateNewMgr.h"

class InterpolateNewWrap : public SingerObject<InterpolateNewWrap> {
public:
    std::string serverUrl;
    int appId = 3;

    void Init(InterpolateNewMgr::AndroidPlatform androidPlatform = InterpolateNewMgr::AndroidPlatform::Google);
    void Init(int appID, InterpolateNewMgr::AndroidPlatform androidPlatform);
};
