/*
 * Reads the server setting and starts InterpolateNewMgr with it and this app's id.
 */
#include "services/promo/InterpolateNewWrap.h"

#include "services/ServiceSettings.h"

void InterpolateNewWrap::Init(InterpolateNewMgr::AndroidPlatform androidPlatform) {
    serverUrl = ServiceSettings::Text("promo_server", "");
    // ListUrl appends its path directly. An empty setting stays empty, which loadNetTable takes as
    // no server.
    if (!serverUrl.empty() && serverUrl.back() != '/') serverUrl += '/';
    InterpolateNewMgr::inst().Init(appId, [] {}, serverUrl, androidPlatform);
}

void InterpolateNewWrap::Init(int appID, InterpolateNewMgr::AndroidPlatform androidPlatform) {
    appId = appID;
    Init(androidPlatform);
}
