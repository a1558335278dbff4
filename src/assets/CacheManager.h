#pragma once
// Maps kept by two integer keys (group, package) for whoever needs a scratch
// table that outlives a window. A package is created as the map type asked
// for; asking with another type replaces it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "core/SingerObject.h"
#include "engine/Log.h"

class CacheManager : public SingerObject<CacheManager> {
public:
    struct Package {
        std::shared_ptr<void> obj;
        std::type_index type = typeid(void);
        std::function<void()> clear;
    };

    std::map<int, std::map<int, Package>> AllCacheContent;

    template <class T>
    T& GetCachePackage(int groupKey, int packageKey) {
        auto group = AllCacheContent.find(groupKey);
        if (group == AllCacheContent.end()) {
            engine::Log::Warning(std::string("key is not in the dictionary,key=").append(std::to_string(groupKey)));
            group = AllCacheContent.emplace(groupKey, std::map<int, Package>{}).first;
        }
        auto package = group->second.find(packageKey);
        if (package == group->second.end()) {
            engine::Log::Warning(std::string("key is not in the dictionary,key=").append(std::to_string(packageKey)));
        } else if (package->second.type == std::type_index(typeid(T))) {
            return *std::static_pointer_cast<T>(package->second.obj);
        }
        auto created = std::make_shared<T>();
        T* raw = created.get();
        group->second[packageKey] = Package{created, typeid(T), [raw] { raw->clear(); }};
        return *raw;
    }

    // Empties every package of the group and forgets the group.
    void ClearGroup(int groupKey);
};
