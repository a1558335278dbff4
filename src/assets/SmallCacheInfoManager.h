#pragma once
// Small values by text key, for passing a choice from one window to the next.
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include "core/SingerObject.h"
#include "engine/Log.h"

class SmallCacheInfoManager : public SingerObject<SmallCacheInfoManager> {
public:
    std::map<std::string, std::any> caches;

    template <class T>
    void SetCache(const std::string& key, T obj) {
        if (key.empty()) return;
        caches[key] = std::move(obj);
    }

    // The value converted to T (numbers convert among themselves, texts of
    // digits to numbers); T's default, with a log line, when absent or not
    // convertible.
    template <class T>
    T GetCache(const std::string& key) {
        auto it = caches.find(key);
        if (it == caches.end()) {
            engine::Log::Warning("key is not in the dictionary,key=" + key);
            return T{};
        }
        if (const T* exact = std::any_cast<T>(&it->second)) return *exact;
        if constexpr (std::is_arithmetic_v<T>) {
            double number = 0;
            if (AsNumber(it->second, number)) return static_cast<T>(number);
        }
        engine::Log::Warning("cache " + key + " does not hold the type asked for");
        return T{};
    }

    // Adds to the number under the key (0 when absent); an empty key is ignored.
    void AddIntCache(const std::string& key, int add);
    void AddFloatCache(const std::string& key, float add);
    void ClearCaches() { caches.clear(); }

private:
    static bool AsNumber(const std::any& value, double& out);
};
