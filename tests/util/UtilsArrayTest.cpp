/*
 * Checks the list and map helpers on ordinary, empty, missing and out-of-range input. Missing
 * input yields a neutral value such as 0, an empty list or an empty string, and two tests compare
 * the captured log in full, so one extra or lost line fails them.
 */
#include "util/UtilsArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/LogCapture.h"

namespace {

using V = std::vector<int>;

// Collects error lines written while it lives.
using testsupport::LogCapture;

TEST(UtilsArray, SortIntArray) {
    EXPECT_EQ(UtilsArray::GetSortIntArray(4), (V{0, 1, 2, 3}));
    EXPECT_TRUE(UtilsArray::GetSortIntArray(0).empty());
    EXPECT_TRUE(UtilsArray::GetSortIntArray(-3).empty());
}

TEST(UtilsArray, ShuffleIsUniformOverAllOrders) {
    // Swapping each place with any place (not only the ones after it) favours
    // some orders by up to a third; Fisher-Yates gives each order 1/6.
    UtilsRandom::Seed(12345);
    std::map<V, int> seen;
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        // Built afresh for each draw because the shuffle works in place; each draw must start from
        // the same order.
        V v{0, 1, 2};
        ++seen[UtilsArray::getRandomFromArray(v)];
    }
    // An order that never came up would be absent from the map and escape the loop below, so the
    // count of orders is checked first.
    ASSERT_EQ(seen.size(), 6u);
    // Each order is expected 60000 / 6 = 10000 times, give or take 400. Swapping with any place
    // has 27 equally likely paths, giving an order 4/27 or 5/27 of the draws, about 8889 or 11111,
    // both outside the band.
    for (auto& [order, count] : seen) EXPECT_NEAR(count, draws / 6, draws / 6 * 0.04) << order[0] << order[1] << order[2];
}

TEST(UtilsArray, ShuffleKeepsItemsAndReturnsTheSameList) {
    V one{7};
    // Comparing addresses proves that the caller's own list comes back, not a copy.
    EXPECT_EQ(&UtilsArray::getRandomFromArray(one), &one);
    EXPECT_EQ(one, V{7});
    std::array<int, 5> arr{1, 2, 3, 4, 5};
    UtilsArray::getRandomFromArray(arr);
    std::sort(arr.begin(), arr.end());
    EXPECT_EQ(arr, (std::array<int, 5>{1, 2, 3, 4, 5}));
}

TEST(UtilsArray, RangesOfItems) {
    V eleven = UtilsArray::GetSortIntArray(11);
    // Both ends are inclusive and are cut to the list: -5..1 gives items 0 and 1, and 9..99 gives
    // 9 and 10. A start past the last item or an end before the start gives an empty list.
    struct Case {
        int start, end;
        V expected;
    } cases[] = {
        {2, 4, {2, 3, 4}}, {-5, 1, {0, 1}}, {9, 99, {9, 10}}, {11, 12, {}}, {3, 2, {}}, {0, -1, {}},
    };
    for (auto& c : cases)
        EXPECT_EQ(UtilsArray::GetItemsFromsList(eleven, c.start, c.end), c.expected) << c.start << ".." << c.end;
    // Pages count from 0: with five to a page, page 2 starts at index 2 * 5 = 10 and holds the one
    // item left. Page 3 would start at 15, past the end.
    EXPECT_EQ(UtilsArray::GetPageItemsFromList(eleven, 2, 5), V{10});
    EXPECT_TRUE(UtilsArray::GetPageItemsFromList(eleven, 3, 5).empty());
    EXPECT_TRUE(UtilsArray::GetItemsFromsList(V{}, 0, 3).empty());
    EXPECT_EQ(UtilsArray::InciseArray(eleven, 3), (V{0, 1, 2}));
    EXPECT_EQ(UtilsArray::InciseArray(V{1, 2}, 5), (V{1, 2}));
}

TEST(UtilsArray, MissingListsGetNeutralAnswers) {
    LogCapture log;
    const V* missing = nullptr;
    V two{5, 6};
    EXPECT_EQ(UtilsArray::GetCount(missing), 0);
    // With the first list missing the result is empty; the second list is not returned in its
    // place.
    EXPECT_TRUE(UtilsArray::CombineList(missing, two).empty());
    EXPECT_TRUE(UtilsArray::IsArrayOutIndex(missing, 0));
    EXPECT_EQ(UtilsArray::GetIndexFromArray(&two, 1), 6);
    // Index 2 is one past the end of a two-item list: the answer is the type's default, 0, and a
    // line is logged.
    EXPECT_EQ(UtilsArray::GetIndexFromArray(two, 2), 0);
    EXPECT_TRUE(UtilsArray::IsArrayOutIndex(two, -1, false));  // quiet
    // The three calls on the missing list add one line between them, and the last call, passed
    // false, adds none.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"arr == null", "index < 0 || index >= arr.Length,index=2,arr.Length=2"}));
}

TEST(UtilsArray, MapLookups) {
    LogCapture log;
    std::map<std::string, int> ages{{"ann", 4}};
    EXPECT_EQ(UtilsArray::GetKey(ages, std::string("ann")), 4);
    // An absent key and a null map both answer 0, just as a stored 0 would; the log line is what
    // tells them apart.
    EXPECT_EQ(UtilsArray::GetKey(ages, std::string("bob")), 0);
    EXPECT_EQ(UtilsArray::GetKey(static_cast<std::map<std::string, int>*>(nullptr), std::string("ann")), 0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"key is not in the dictionary,key=bob", "dictionary is null"}));

    std::map<int, std::string> names{{1, "one"}};
    EXPECT_EQ(UtilsArray::GetHashTableValue(names, 1), "one");
    EXPECT_EQ(UtilsArray::GetHashTableValue(names, 2), "");
    EXPECT_EQ(UtilsArray::DicToList(names), std::vector<std::string>{"one"});
}

TEST(UtilsArray, CombineSkipsMissingAndContainedItems) {
    int a = 1, b = 2;
    std::vector<int*> first{&a};
    std::vector<int*> second{nullptr, &a, &b, &b};
    // The pointers are compared by address. Null is dropped, the second &a is already in the first
    // list, and the repeated &b is caught because items added along the way count as contained.
    EXPECT_EQ(UtilsArray::CombineList(first, second), (std::vector<int*>{&a, &b}));
}

TEST(UtilsArray, ConditionsAndActions) {
    V v{1, 2, 3, 4};
    EXPECT_EQ(UtilsArray::GetListFromListByCondition(v, [](int x) { return x % 2 == 0; }), (V{2, 4}));
    // An empty condition lets all items through instead of none.
    EXPECT_EQ(UtilsArray::GetListFromListByCondition(v, std::function<bool(int)>()), v);
    std::map<std::string, int> m{{"a", 1}, {"b", 2}};
    EXPECT_EQ(UtilsArray::GetListFromDicByCondition(m, [](const std::string& k, int) { return k == "b"; }), V{2});

    std::vector<std::pair<int, int>> visits;
    UtilsArray::ListDoSomeThing(v, [&](int item, int index) { visits.emplace_back(item, index); });
    // The action gets the item first and then its index, so the last visit is item 4 at index 3.
    EXPECT_EQ(visits.back(), std::make_pair(4, 3));
    int sum = 0;
    UtilsArray::DicDoSomeThing(m, [&](int value) { sum += value; });
    EXPECT_EQ(sum, 3);
}

TEST(UtilsArray, AddAndRemoveOnlyWhenItMakesSense) {
    V v{1};
    EXPECT_FALSE(UtilsArray::AddElemte(v, 1));
    EXPECT_TRUE(UtilsArray::AddElemte(v, 2));
    EXPECT_TRUE(UtilsArray::RemoveElement(v, 1));
    EXPECT_FALSE(UtilsArray::RemoveElement(v, 1));
    EXPECT_EQ(v, V{2});

    std::map<std::string, int> m;
    EXPECT_TRUE(UtilsArray::AddElemte(m, std::string("k"), 1));
    EXPECT_FALSE(UtilsArray::AddElemte(m, std::string("k"), 2));
    // The refused add leaves the stored value alone: it is still 1, not 2.
    EXPECT_EQ(m["k"], 1);
    EXPECT_TRUE(UtilsArray::RemoveElement(m, std::string("k")));
    EXPECT_TRUE(m.empty());
}

}  // namespace
