/*
 * Checks two shared stores reached through inst(): typed packages kept under a group and a key,
 * and small values kept by name. Each test first empties what it uses, since an instance may still
 * hold values from earlier code, then checks lookups, misses and clearing.
 */
#include <gtest/gtest.h>

#include <map>

#include "DataTestSupport.h"
#include "assets/CacheManager.h"
#include "assets/SmallCacheInfoManager.h"

namespace {

TEST(CacheManager, PackagesAreMadeOnDemandAndReplacedByAnotherType) {
    datatest::LogRecorder log;
    CacheManager& cache = CacheManager::inst();
    cache.ClearGroup(1);
    auto& scores = cache.GetCachePackage<std::map<int, int>>(1, 2);
    scores[5] = 50;
    EXPECT_TRUE(log.Has("key is not in the dictionary,key=1"));
    EXPECT_EQ((cache.GetCachePackage<std::map<int, int>>(1, 2).at(5)), 50);
    // Asking for the same group and key with another map type gives a new, empty map, so the test
    // no longer touches scores from here on.
    auto& names = cache.GetCachePackage<std::map<int, std::string>>(1, 2);
    EXPECT_TRUE(names.empty());
    names.emplace(1, std::string(1, 'a'));
    auto& kept = names;
    cache.ClearGroup(1);
    EXPECT_FALSE(cache.AllCacheContent.contains(1));
    (void)kept;
}

TEST(SmallCacheInfoManager, ValuesConvertAndCountersStartAtZero) {
    datatest::LogRecorder log;
    SmallCacheInfoManager& cache = SmallCacheInfoManager::inst();
    cache.ClearCaches();
    cache.SetCache("level", 3);
    cache.SetCache("name", std::string("七"));
    // An empty key stores nothing: the size stays 2, for level and name.
    cache.SetCache("", 1);
    EXPECT_EQ(cache.caches.size(), 2u);
    EXPECT_EQ(cache.GetCache<int>("level"), 3);
    EXPECT_FLOAT_EQ(cache.GetCache<float>("level"), 3.0f);
    EXPECT_EQ(cache.GetCache<std::string>("name"), "七");
    // Text that is no number reads as 0, the same value a missing key gives.
    EXPECT_EQ(cache.GetCache<int>("name"), 0);
    EXPECT_EQ(cache.GetCache<int>("missing"), 0);
    EXPECT_TRUE(log.Has("key is not in the dictionary,key=missing"));
    cache.AddIntCache("taps", 2);
    cache.AddIntCache("taps", 3);
    cache.AddFloatCache("time", 0.5f);
    cache.AddIntCache("", 1);
    EXPECT_EQ(cache.GetCache<int>("taps"), 5);
    EXPECT_FLOAT_EQ(cache.GetCache<float>("time"), 0.5f);
    cache.ClearCaches();
    EXPECT_TRUE(cache.caches.empty());
}

}  // namespace
