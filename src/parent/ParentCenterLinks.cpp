/*
 * Reads the about page's texts and store link from the setup JSON and picks the package id out of
 * that link. Without a setup path or a key the strings stay empty.
 */
#include "parent/ParentCenterLinks.h"

#include "data/settings/SettingManager.h"
#include "data/table/FromJson.h"
#include "data/table/UtilsJson.h"

ParentCenterLinks ParentCenterLinks::FromSetup() {
    ParentCenterLinks links;
    const std::string path = SettingManager::SAVE_PATH();
    if (path.empty()) return links;
    const JsonData setup = FromJson::LoadAsJsonDataFromResources(path, true);
    links.publicAccount = UtilsJson::GetStringFromKey(setup, "public_account", "");
    links.title = UtilsJson::GetStringFromKey(setup, "share_title", "");
    links.tagline = UtilsJson::GetStringFromKey(setup, "share_tagline", "");
    links.storeUrl = UtilsJson::GetStringFromKey(setup, "store_url", "");
    return links;
}

std::string ParentCenterLinks::AppPackage() const {
    const std::size_t q = storeUrl.find('?');
    if (q == std::string::npos) return {};
    std::size_t at = q + 1;
    while (at < storeUrl.size()) {
        std::size_t end = storeUrl.find('&', at);
        if (end == std::string::npos) end = storeUrl.size();
        // Tested only where a parameter starts, so "pid=7" is not taken for it. In
        // "app?x=1&id=a.b" x=1 is skipped and "a.b" returned.
        if (storeUrl.compare(at, 3, "id=") == 0) return storeUrl.substr(at + 3, end - at - 3);
        at = end + 1;
    }
    return {};
}
