#pragma once
// The ads' and recommended apps' settings: a value saved in the preferences
// store under the same key wins (the parent center, tests), else the setup
// file's value, else the default. Keys: "ads_enabled", "ads_fail_rate",
// "promo_server", "samsung_store", "taptap_host", "taptap_id",
// "admob_banner", "admob_interstitial", "admob_video".
#include <string>

namespace ServiceSettings {

int Int(const char* key, int fallback);
float Float(const char* key, float fallback);
std::string Text(const char* key, const char* fallback);

}  // namespace ServiceSettings
