/*
 * Reads numbers out of loosely typed cache values and adds to them. Both add methods start from 0
 * for an absent key, go through double and store the sum in their own type.
 */
#include "assets/SmallCacheInfoManager.h"

#include <charconv>

bool SmallCacheInfoManager::AsNumber(const std::any& value, double& out) {
    // any_cast matches the exact type only, so each number type needs its own test.
    if (auto* v = std::any_cast<int>(&value)) return out = *v, true;
    if (auto* v = std::any_cast<std::int64_t>(&value)) return out = static_cast<double>(*v), true;
    if (auto* v = std::any_cast<float>(&value)) return out = *v, true;
    if (auto* v = std::any_cast<double>(&value)) return out = *v, true;
    if (auto* v = std::any_cast<bool>(&value)) return out = *v ? 1 : 0, true;
    if (auto* v = std::any_cast<std::string>(&value)) {
        // The whole text must be a number: 12 passes, 12a fails because parsing stops before the
        // end.
        auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
        return ec == std::errc() && end == v->data() + v->size() && !v->empty();
    }
    return false;
}

void SmallCacheInfoManager::AddIntCache(const std::string& key, int add) {
    if (key.empty()) return;
    double current = 0;
    if (auto it = caches.find(key); it != caches.end()) AsNumber(it->second, current);
    // The entry becomes an int whatever it held: float 2.9 plus 1 gives 3.
    caches[key] = static_cast<int>(current) + add;
}

void SmallCacheInfoManager::AddFloatCache(const std::string& key, float add) {
    if (key.empty()) return;
    double current = 0;
    if (auto it = caches.find(key); it != caches.end()) AsNumber(it->second, current);
    caches[key] = static_cast<float>(current) + add;
}
