/*
 * Checks the text form in which lists and maps of table data are kept, and the replaceable source
 * of resource paths. Parameterised cases feed literal strings to the readers, one string and its
 * expected result per case. The fixture test then writes through the preferences store and reads
 * back, so writer and reader have to agree on the separators. The last test swaps the process-wide
 * driver and puts the default back.
 */
#include "DataTestSupport.h"
#include "data/table/TableExtends.h"
#include "data/table/UtilsTableData.h"
#include "engine/PrefsStore.h"

namespace {

using datatest::DataTest;

struct ListCase {
    const char* text;
    std::vector<int> items;
};

class ListTextTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListTextTest, ReadsItemsBeforeTheLastSeparator) {
    EXPECT_EQ(UtilsTableData::GetIntListFromString(GetParam().text), GetParam().items);
}

// A piece counts only once a "|" closes it, so "3|5" gives just 3. A closed piece that is no
// number reads as 0: "a|7|" gives 0 and 7, and "|" gives one 0 where empty text gives no items.
INSTANTIATE_TEST_SUITE_P(Lists, ListTextTest,
                         ::testing::Values(ListCase{"3|5|", {3, 5}}, ListCase{"", {}}, ListCase{"3|5", {3}},
                                           ListCase{"a|7|", {0, 7}}, ListCase{"|", {0}}, ListCase{"||", {0, 0}}));

struct MapCase {
    const char* text;
    std::vector<std::pair<int, int>> entries;
};

class MapTextTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapTextTest, ReadsPairsAndSkipsPiecesWithoutAComma) {
    std::vector<std::pair<int, int>> got;
    for (const auto& [k, v] : UtilsTableData::GetIntIntDatasFromString(GetParam().text)) got.emplace_back(k, v);
    EXPECT_EQ(got, GetParam().entries);
}

// A repeated key keeps one entry with the last value, so "1,10|1,11|" gives 1 to 11. Fields after
// the second are ignored: "1,10,5|" gives 1 to 10.
INSTANTIATE_TEST_SUITE_P(Maps, MapTextTest,
                         ::testing::Values(MapCase{"1,10|2,20|", {{1, 10}, {2, 20}}}, MapCase{"1|2,20|", {{2, 20}}},
                                           MapCase{"1,10|1,11|", {{1, 11}}}, MapCase{"1,10,5|", {{1, 10}}},
                                           MapCase{"x,y|", {{0, 0}}}, MapCase{"", {}}));

TEST_F(DataTest, ListsAndMapsRoundTripThroughThePreferencesStore) {
    UtilsTableData::SaveDatas("ParentStatistics", std::vector<int>{3, 5});
    EXPECT_EQ(e.engine().prefs().GetString("ParentStatistics"), "3|5|");
    EXPECT_EQ(UtilsTableData::GetIntListFromCache("ParentStatistics"), (std::vector<int>{3, 5}));
    EXPECT_EQ(UtilsTableData::GetLongListFromCache("missing"), std::vector<std::int64_t>{});
    // The keys go in as 2, then 1, so the stored text shows that insertion order is kept, not key
    // order.
    OrderedMap<int, std::string> names;
    names.insert_or_assign(2, "b");
    names.insert_or_assign(1, "a");
    UtilsTableData::SaveDatas("names", names);
    EXPECT_EQ(e.engine().prefs().GetString("names"), "2,b|1,a|");
    EXPECT_EQ(*UtilsTableData::GetIntStringDatasFromCache("names").find(1), "a");
    EXPECT_TRUE(UtilsTableData::GetIntIntDatasFromCache("").empty());
    EXPECT_EQ(UtilsTableData::ListToString(std::vector<std::int64_t>{7}), "7|");
}

TEST(TableExtends, DefaultPathsAndAReplacementDriver) {
    EXPECT_EQ(TableExtends::driver().Item_Path(), "Resources/table/item");
    EXPECT_EQ(TableExtends::driver().MsgBox_Path(), "UI/MessageBox");
    struct Custom : TableExtendsDriver {
        std::string MsgBox_Path() const override { return "UI/OtherBox"; }
    };
    TableExtends::SetDriver(std::make_unique<Custom>());
    EXPECT_EQ(TableExtends::driver().MsgBox_Path(), "UI/OtherBox");
    // A null driver brings the default back. The driver outlives this test, so without this step
    // later tests in the same process would get "UI/OtherBox".
    TableExtends::SetDriver(nullptr);
    EXPECT_EQ(TableExtends::driver().MsgBox_Path(), "UI/MessageBox");
}

}  // namespace
