/*
 * Checks how table files turn into typed records and how the tables behave when they are loaded
 * again. The tests write small JSON files into a temporary resources folder, call Reset on the
 * shared table instance and look up records by row key. They cover cell conversion, numbered word
 * files, and a piano player that walks through a list of notes. The last test reads the real
 * tables from the built resources and skips itself if they are absent.
 */
#include "DataTestSupport.h"
#include "data/tables/TableFruit.h"
#include "data/tables/TableGameClassify.h"
#include "data/tables/TableSmallGameThing.h"
#include "data/tables/TableWord.h"
#include "data/tables/VelkPianoData.h"
#include "support/TestEngine.h"

namespace {

using datatest::DataTest;

TEST_F(DataTest, FruitRowsBecomeRecordsByKey) {
    Resource("table/fruit.txt", R"({
        "1":{"int_id":1,"str_desc_cn":"苹果","int_voice_cn":"40200001","str_desc_en":"apple","int_voice_en":40400001,
             "str_desc_yue":"蘋果","int_voice_yue":40300001,"int_pic":30200001,"int_model":0,"str_desc":"red"},
        "2":{"int_id":2,"str_desc_cn":"香蕉"}})");
    // The table instance outlives a test while the resources folder does not, so the file must be
    // written first and then read by Reset.
    TableFruit::Inst().Reset();
    auto apple = TableFruit::Inst().GetDataCs("1");
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->desc_cn, "苹果");
    // The voice cell is a quoted number in the file, and the int field must accept it as it
    // accepts plain ones.
    EXPECT_EQ(apple->voice_cn, 40200001);
    EXPECT_EQ(apple->pic, 30200001);
    // Row 2 has no English cell: a missing cell gives an empty string and does not cost the row.
    EXPECT_EQ(TableFruit::Inst().GetDataCs("2")->desc_en, "");
    EXPECT_EQ(TableFruit::Inst().GetDataCs("3"), nullptr);
    // The row is there as a typed record, yet GetData finds nothing under the same key, so callers
    // need GetDataCs.
    EXPECT_EQ(TableFruit::Inst().GetData("1"), nullptr);
    EXPECT_EQ(TableFruit::Inst().Count(), 2);
    EXPECT_EQ(TableFruit::Inst().AllDataCsBases().keys(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(DataTest, RecordFormRoundTripsAndClonesFieldByField) {
    FruitData apple;
    apple.id = 1;
    apple.desc_cn = "苹果";
    apple.pic = 7;
    const JsonData form = JsonData::parse(apple.ToJson());
    // The record form uses bare field names without the type prefix of the sheet columns, and id
    // comes first as in the class.
    EXPECT_EQ(form.begin().key(), "id");
    EXPECT_EQ(form["desc_cn"], "苹果");
    FruitData back;
    back.LoadFromJson(form);
    EXPECT_EQ(back.desc_cn, "苹果");
    EXPECT_EQ(back.pic, 7);
    auto copy = apple.Clone();
    copy->desc_cn = "x";
    // Changing the copy must not reach the source, while untouched fields such as pic carry over.
    EXPECT_EQ(apple.desc_cn, "苹果");
    EXPECT_EQ(copy->pic, 7);

    SmallGameThingData thing;
    thing.scale = 1.5f;
    EXPECT_NE(thing.ToJson().find("\"scale\":1.5"), std::string::npos);
}

TEST_F(DataTest, FloatCellsAreStoredTimesOneHundred) {
    // The sheet holds whole numbers: 150 is divided by 100 and gives 1.5, as a number or as text.
    // The third row lacks the cell and reads as 0.
    Resource("table/smallGameThing.txt", R"({"1":{"int_id":1,"float_scale":150},"2":{"float_scale":"150"},"3":{}})");
    TableSmallGameThing::Inst().Reset();
    EXPECT_FLOAT_EQ(TableSmallGameThing::Inst().GetDataCs("1")->scale, 1.5f);
    EXPECT_FLOAT_EQ(TableSmallGameThing::Inst().GetDataCs("2")->scale, 1.5f);
    EXPECT_FLOAT_EQ(TableSmallGameThing::Inst().GetDataCs("3")->scale, 0.0f);
}

TEST_F(DataTest, LongCellsHoldSpriteIds) {
    Resource("table/gameClassify.txt", R"({"a":{"int_type":0,"str_gameName":"水果","long_icon":"50100000001"}})");
    TableGameClassify::Inst().Reset();
    // This id is larger than a 32-bit integer can hold, so it has to pass through as 64 bits even
    // when the cell is text.
    EXPECT_EQ(TableGameClassify::Inst().GetDataCs("a")->icon, 50100000001LL);
}

TEST_F(DataTest, ResetTableSwitchesToANumberedFileEvenWhenItIsMissing) {
    Resource("table/word.txt", R"({"hi":{"str_word":"hi","int_level":1}})");
    Resource("table/word2.txt", R"({"yo":{"str_word":"yo","int_level":2}})");
    TableWord& words = TableWord::Inst();
    words.Reset();
    ASSERT_NE(words.GetDataCs("hi"), nullptr);
    words.ResetTable(2);
    EXPECT_EQ(words.GetDataCs("hi"), nullptr);
    EXPECT_EQ(words.GetDataCs("yo")->level, 2);
    words.ResetTable(3);
    // No word3 file exists. The table must end up empty and not go on serving the rows of word2.
    EXPECT_TRUE(words.AllDataCsBases().empty());
    EXPECT_EQ(words.Count(), 0);
    // The instance is shared, so its path is set back from the numbered file to the plain one.
    words.ReLoad("Resources/table/word");  // for the tests that follow
}

// ---- piano tunes ----

class PianoTest : public DataTest {
protected:
    void SetUp() override {
        // Tune 1 mixes numbers, a numeric string and text that is no number; tune 2 has an empty
        // list and tune 3 has none.
        Resource("table/piano.txt", R"({"1":{"nameKey":"song1","piano":[5,"3",3,"x"]},
                                        "2":{"nameKey":"song2","piano":[]},
                                        "3":{"nameKey":"song3"}})");
        // Tunes are kept for all players at once, so they are read again after the file was
        // written.
        VelkPianoData::ReloadAllDatas();
    }
};

TEST_F(PianoTest, FreshPlayerPlaysTuneOneAndStartsAgainAfterTheLastNote) {
    VelkPianoData piano;
    EXPECT_TRUE(piano.IsEnd());
    std::vector<int> played;
    for (int i = 0; i < 6; ++i) played.push_back(piano.GetNext());
    // Four notes and six calls: the x reads as note 0, and the fifth call starts again at 5.
    EXPECT_EQ(played, (std::vector<int>{5, 3, 3, 0, 5, 3}));
    EXPECT_EQ(piano.nameKey, "song1");
    std::vector<int> heard;
    piano.PlayNext([&](int note) { heard.push_back(note); });
    // This is the seventh call, so it delivers the third note of the second round.
    EXPECT_EQ(heard, (std::vector<int>{3}));
}

TEST_F(PianoTest, TunesWithoutNotesReportBadData) {
    // An empty list, a missing list and a missing row must all give note 0 and leave the player at
    // its end.
    for (int tune : {2, 3, 9}) {
        VelkPianoData piano;
        piano.noteBGM = tune;
        EXPECT_EQ(piano.GetNext(), 0);
        EXPECT_TRUE(piano.IsEnd());
    }
    EXPECT_TRUE(log.Has("数据有误"));
    EXPECT_TRUE(log.Has("load note error,noteBGM=9"));
}

// ---- the shipped tables ----

TEST(ShippedTables, FruitAndGameListLoadFromTheResourcesRoot) {
    testsupport::TestEngine e({.resources = true});
    TableFruit::Inst().Reset();
    TableGameClassify::Inst().Reset();
    if (TableFruit::Inst().Count() == 0) GTEST_SKIP() << "the built resources root has no fruit table yet";
    EXPECT_GE(TableFruit::Inst().Count(), 20);
    // Row keys have to run from 1 to the count without a gap, since a missing number would give a
    // null record.
    for (int id = 1; id <= TableFruit::Inst().Count(); ++id) {
        auto fruit = TableFruit::Inst().GetDataCs(std::to_string(id));
        ASSERT_NE(fruit, nullptr) << id;
        EXPECT_FALSE(fruit->desc_cn.empty()) << id;
        EXPECT_FALSE(fruit->desc_en.empty()) << id;
    }
    EXPECT_EQ(TableGameClassify::Inst().Count(), 15);
    int type = 0;
    // The types must count up from 0 in row order, so with 15 rows they end at 14.
    for (const auto& [key, game] : TableGameClassify::Inst().AllDataCsBases()) EXPECT_EQ(game->type, type++);
}

}  // namespace
