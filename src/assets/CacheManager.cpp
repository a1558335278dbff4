/*
 * Runs the stored clear functions while the group still owns its maps, since they hold raw
 * pointers, then erases the group.
 */
#include "assets/CacheManager.h"

void CacheManager::ClearGroup(int groupKey) {
    auto group = AllCacheContent.find(groupKey);
    if (group == AllCacheContent.end()) return;
    for (auto& [key, package] : group->second)
        if (package.clear) package.clear();
    AllCacheContent.erase(group);
}
