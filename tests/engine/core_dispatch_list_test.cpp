// The one iteration rule every dispatcher shares, and its same-pass
// exception, proven on DispatchList.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/DispatchList.h"

using engine::DispatchList;

namespace {

using engine::DispatchPolicy;
using Id = std::uint64_t;

// The list operations a case may call during a pass, for either policy.
struct Ops {
    // Type-erased, because DispatchList has a different type for each policy and one Case has to
    // drive both.
    std::function<Id(int)> add;
    std::function<void(Id)> remove;
    std::function<void()> clear;
    std::function<int()> nestedPassCount;
};

struct Case {
    // Becomes part of the test's name through the suite's name generator, so it must be unique and
    // hold only letters, digits and underscores.
    const char* name;
    // Items 0..3 are added before the pass; `during` runs when item `at` is called.
    int at;
    // Gets the ids of the four starting items in order of adding, so ids[v] is the id of item v.
    std::function<void(Ops&, std::vector<Id>&)> during;
    std::vector<int> firstPass;
    std::vector<int> secondPass;
    // The first pass under the same-pass policy, when it differs.
    std::optional<std::vector<int>> samePassFirst = std::nullopt;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Runs one pass in which item `at` changes the list, then a second that changes nothing, and
// returns the values each pass called, in order.
template <DispatchPolicy P>
std::pair<std::vector<int>, std::vector<int>> RunCase(const Case& c) {
    DispatchList<int, P> list;
    Ops ops{[&](int v) { return list.Add(v); }, [&](Id id) { list.Remove(id); }, [&] { list.Clear(); },
            [&] {
                int n = 0;
                list.ForEach([&](int) { ++n; });
                return n;
            }};
    std::vector<Id> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(list.Add(i));
    std::vector<int> first, second;
    bool fired = false;
    list.ForEach([&](int v) {
        first.push_back(v);
        if (v == c.at && !fired) {
            fired = true;
            c.during(ops, ids);
        }
    });
    list.ForEach([&](int v) { second.push_back(v); });
    return {first, second};
}

class DispatchRule : public testing::TestWithParam<Case> {};

TEST_P(DispatchRule, BothPoliciesFollowTheRule) {
    const Case& c = GetParam();
    auto [first, second] = RunCase<DispatchPolicy::NextPass>(c);
    EXPECT_EQ(first, c.firstPass) << "next-pass policy";
    EXPECT_EQ(second, c.secondPass) << "next-pass policy";
    auto [sameFirst, sameSecond] = RunCase<DispatchPolicy::SamePass>(c);
    // The policies may differ only in when an added item first runs, so the second pass has one
    // expectation for both.
    EXPECT_EQ(sameFirst, c.samePassFirst.value_or(c.firstPass)) << "same-pass policy";
    EXPECT_EQ(sameSecond, c.secondPass) << "same-pass policy";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchRule,
    testing::Values(
        Case{"AddedRunsNextPass", 1, [](auto& l, auto&) { l.add(9); }, {0, 1, 2, 3}, {0, 1, 2, 3, 9},
             std::vector<int>{0, 1, 2, 3, 9}},
        Case{"RemovedLaterNeverRuns", 1, [](auto& l, auto& ids) { l.remove(ids[3]); }, {0, 1, 2}, {0, 1, 2}},
        Case{"RemovedEarlierStaysGone", 2, [](auto& l, auto& ids) { l.remove(ids[0]); }, {0, 1, 2, 3}, {1, 2, 3}},
        Case{"RemoveSelf", 1, [](auto& l, auto& ids) { l.remove(ids[1]); }, {0, 1, 2, 3}, {0, 2, 3}},
        Case{"AddThenRemoveInPass", 0,
             [](auto& l, auto&) {
                 // Under the same-pass policy 7 would still be reached in this pass; removing it
                 // at once is what keeps it out, so no separate expectation is given.
                 auto id = l.add(7);
                 l.remove(id);
             },
             {0, 1, 2, 3}, {0, 1, 2, 3}},
        Case{"ManyAddsWhileCalled", 0,
             [](auto& l, auto&) {
                 for (int i = 10; i < 40; ++i) l.add(i);  // grows the storage under the running item
                 // Relies on ids counting up from 1: items 0 to 3 hold 1 to 4, so value 10 has id
                 // 5 and value 39 has id 34.
                 for (int i = 10; i < 40; ++i) l.remove(static_cast<Id>(i - 5));
             },
             {0, 1, 2, 3}, {0, 1, 2, 3}},
        Case{"ClearInPass", 1, [](auto& l, auto&) { l.clear(); }, {0, 1}, {}},
        Case{"NestedPassSeesSameRule", 0,
             [](auto& l, auto& ids) {
                 // Runs while the outer pass is still on item 0, so the removal has to hold at
                 // once for the nested pass and later for the outer one.
                 l.remove(ids[2]);
                 EXPECT_EQ(l.nestedPassCount(), 3);  // 0, 1, 3 in the nested pass
             },
             {0, 1, 3}, {0, 1, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DispatchList, SortOrdersBetweenPassesOnly) {
    DispatchList<int> list;
    for (int v : {3, 1, 2}) list.Add(v);
    // Starts as true so that the check below also fails if the pass calls nothing.
    bool sortedDuringPass = true;
    list.ForEach([&](int) { sortedDuringPass = list.Sort(std::less<int>()); });
    EXPECT_FALSE(sortedDuringPass);
    EXPECT_TRUE(list.Sort(std::less<int>()));
    std::vector<int> seen;
    list.ForEach([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(DispatchList, SizeCountsOnlyLiveEntries) {
    DispatchList<int> list;
    auto a = list.Add(1);
    list.Add(2);
    EXPECT_EQ(list.Size(), 2u);
    EXPECT_TRUE(list.Remove(a));
    // The second removal must also leave the size alone, so the count below is 1 and not 0.
    EXPECT_FALSE(list.Remove(a));  // unknown ids are ignored
    EXPECT_EQ(list.Size(), 1u);
}

}  // namespace
