// The one iteration rule every dispatcher shares, proven on DispatchList.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/DispatchList.h"

using engine::DispatchList;

namespace {

struct Case {
    const char* name;
    // Items 0..3 are added before the pass; `during` runs when item `at` is called.
    int at;
    std::function<void(DispatchList<int>&, std::vector<DispatchList<int>::Id>&)> during;
    std::vector<int> firstPass;
    std::vector<int> secondPass;
};

class DispatchRule : public testing::TestWithParam<Case> {};

TEST_P(DispatchRule, PassesFollowTheRule) {
    const Case& c = GetParam();
    DispatchList<int> list;
    std::vector<DispatchList<int>::Id> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(list.Add(i));
    std::vector<int> seen;
    bool fired = false;
    list.ForEach([&](int v) {
        seen.push_back(v);
        if (v == c.at && !fired) {
            fired = true;
            c.during(list, ids);
        }
    });
    EXPECT_EQ(seen, c.firstPass);
    seen.clear();
    list.ForEach([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, c.secondPass);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchRule,
    testing::Values(
        Case{"AddedRunsNextPass", 1, [](auto& l, auto&) { l.Add(9); }, {0, 1, 2, 3}, {0, 1, 2, 3, 9}},
        Case{"RemovedLaterNeverRuns", 1, [](auto& l, auto& ids) { l.Remove(ids[3]); }, {0, 1, 2}, {0, 1, 2}},
        Case{"RemovedEarlierStaysGone", 2, [](auto& l, auto& ids) { l.Remove(ids[0]); }, {0, 1, 2, 3}, {1, 2, 3}},
        Case{"RemoveSelf", 1, [](auto& l, auto& ids) { l.Remove(ids[1]); }, {0, 1, 2, 3}, {0, 2, 3}},
        Case{"AddThenRemoveInPass", 0,
             [](auto& l, auto&) {
                 auto id = l.Add(7);
                 l.Remove(id);
             },
             {0, 1, 2, 3}, {0, 1, 2, 3}},
        Case{"ClearInPass", 1, [](auto& l, auto&) { l.Clear(); }, {0, 1}, {}},
        Case{"NestedPassSeesSameRule", 0,
             [](auto& l, auto& ids) {
                 l.Remove(ids[2]);
                 int n = 0;
                 l.ForEach([&](int) { ++n; });  // 0, 1, 3 in the nested pass
                 EXPECT_EQ(n, 3);
             },
             {0, 1, 3}, {0, 1, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DispatchList, SizeCountsOnlyLiveEntries) {
    DispatchList<int> list;
    auto a = list.Add(1);
    list.Add(2);
    EXPECT_EQ(list.Size(), 2u);
    EXPECT_TRUE(list.Remove(a));
    EXPECT_FALSE(list.Remove(a));  // unknown ids are ignored
    EXPECT_EQ(list.Size(), 1u);
}

}  // namespace
