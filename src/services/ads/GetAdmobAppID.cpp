/*
 * Reads the settings anew on each call, passing an empty text as fallback.
 */
#include "services/ads/GetAdmobAppID.h"

#include "services/ServiceSettings.h"

AdmobId GetAdmobAppID::getid() {
    return {ServiceSettings::Text("admob_banner", ""), ServiceSettings::Text("admob_interstitial", ""),
            ServiceSettings::Text("admob_video", "")};
}
