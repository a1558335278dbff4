/*
 * Tests the generator that turns a sheet's first row into C++ table classes or a Java record.
 * Column prefixes give the field types, the file name gives the class name, and the resulting
 * lines are joined into text. For the C++ side that text is compared with the table sources in the
 * repository, character for character, so the generator and those files have to change together.
 * The Java side is checked by searching for telling fragments.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/generators/XlsxToCs.h"
#include "data/generators/XlsxToJava.h"
#include "support/TestEngine.h"

namespace {

using PropType = XlsxGenerator::PropType;

// Reads in binary so that line ends compare as stored. A file that cannot be opened gives an empty
// string, which would then fail the comparison.
std::string SourceFile(const std::string& relative) {
    std::ifstream in(std::string(ACORN_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Generator, PrefixedColumnsBecomeTypedFields) {
    const JsonData row = JsonData::parse(
        R"({"int_id":1,"str_desc":"","name":"skip","long_icon":1,"bool_on":1,"float_scale":100,"int_id2":0,"str_id":""})");
    const auto props = XlsxGenerator::GetAllProp(row);
    EXPECT_EQ(props.keys(), (std::vector<std::string>{"id", "desc", "icon", "on", "scale", "id2"}));
    // The first column to claim a name keeps it, so id stays an Int from int_id although str_id
    // comes later.
    EXPECT_EQ(*props.find("id"), PropType::Int);
    EXPECT_EQ(*props.find("desc"), PropType::String);
    EXPECT_EQ(*props.find("icon"), PropType::Long);
    EXPECT_EQ(*props.find("on"), PropType::Bool);
    EXPECT_EQ(*props.find("scale"), PropType::Float);
}

TEST(Generator, ClassNamesFromFileNames) {
    // Folder, extension and the cg_ prefix fall away, and the parts between underscores are
    // capitalised and joined.
    EXPECT_EQ(XlsxGenerator::GetClassName("cg_small_game.txt"), "SmallGame");
    EXPECT_EQ(XlsxGenerator::GetClassName("Resources/table/fruit.txt"), "Fruit");
    EXPECT_EQ(XlsxGenerator::GetClassName("gameClassify"), "GameClassify");
    // An empty file name still gives a usable name. It has an underscore here, which is gone once
    // the data class name is made from it.
    EXPECT_EQ(XlsxGenerator::GetClassName(""), "Un_Kown");
    EXPECT_EQ(XlsxToCs::ToDataClassName(""), "UnKownData");
}

TEST(Generator, ReadersOfEachCellType) {
    // The expected values are pieces of generated C++, including the semicolon, so a change of
    // spacing counts as a difference.
    EXPECT_EQ(XlsxToCs::ReadPrposString(PropType::Int, "id"), "UtilsJson::GetIntFromKey(jd, \"int_id\");");
    // Sheets store a bool as a number, and the generated code takes 1 as true.
    EXPECT_EQ(XlsxToCs::ReadPrposString(PropType::Bool, "on"), "UtilsJson::GetIntFromKey(jd, \"bool_on\") == 1;");
    EXPECT_NE(XlsxToCs::ReadPrposString(PropType::Float, "scale").find("GetIntFromKey(jd, \"float_scale\") / 100.0f;"),
              std::string::npos);
    // The division by 100 belongs to sheet cells. The record form already holds the real value, so
    // dividing here again would turn 1.5 into 0.015.
    EXPECT_EQ(XlsxToCs::LoadFromJson(PropType::Float, "scale"), "    scale = UtilsJson::GetFloatFromKey(jd, \"scale\");");
    EXPECT_TRUE(XlsxToCs::PrposString(PropType::None, "x").empty());
}

// The hand-written fruit table is exactly what the generator makes of the
// fruit sheet's first row.
TEST(Generator, FruitTableMatchesTheCheckedInClasses) {
    const std::string header = SourceFile("src/data/tables/TableFruit.h");
    const std::string source = SourceFile("src/data/tables/TableFruit.cpp");
    // An empty header means that the source folder was not found, which is clearer to report here
    // than as a huge text difference.
    ASSERT_FALSE(header.empty());
    // The cells can stay empty or zero because the types come from the prefixes; what counts is
    // the column names and their order.
    const JsonData row = JsonData::parse(R"({"int_id":1,"str_desc_cn":"","int_voice_cn":0,"str_desc_en":"",
        "int_voice_en":0,"str_desc_yue":"","int_voice_yue":0,"int_pic":0,"int_model":0,"str_desc":""})");
    // Notes belong to fields by position, ten for ten columns, so a new column needs its note at
    // the same place.
    const std::vector<std::string> notes = {"fruit id; equals the row key",
                                            "Mandarin name",
                                            "sound id of the Mandarin name",
                                            "English name",
                                            "sound id of the English name",
                                            "Cantonese name",
                                            "sound id of the Cantonese name",
                                            "texture id of the small picture; the large one is pic + 100000",
                                            "model id",
                                            "description"};
    const auto props = XlsxGenerator::GetAllProp(row);
    EXPECT_EQ(XlsxToCs::Join(XlsxToCs::Compound(props, "fruit.txt", notes)), header);
    EXPECT_EQ(XlsxToCs::Join(XlsxToCs::CompoundSource(props, "fruit.txt")), source);
}

TEST(Generator, WordTableGetsResetTable) {
    const auto props = XlsxGenerator::GetAllProp(JsonData::parse(R"({"str_word":"","str_content":"","int_level":0})"));
    // The last argument asks for the numbered-file variant, which adds ResetTable; header and
    // source must be generated with the same value.
    EXPECT_EQ(XlsxToCs::Join(XlsxToCs::Compound(props, "word", {}, true)), SourceFile("src/data/tables/TableWord.h"));
    EXPECT_EQ(XlsxToCs::Join(XlsxToCs::CompoundSource(props, "word", true)),
              SourceFile("src/data/tables/TableWord.cpp"));
}

// Every other sheet: its columns, in order, as the sheet exports them. The
// checked-in classes are what the generator makes of them.
struct Sheet {
    // Holds bare pointers, so the texts must outlive the tests. Literals do, and a built row needs
    // a lasting string.
    const char* file;
    const char* row;
    bool isSeq = false;
};

class SheetTest : public ::testing::TestWithParam<Sheet> {};

TEST_P(SheetTest, CheckedInClassesAreTheGeneratedOnes) {
    const Sheet& sheet = GetParam();
    const auto props = XlsxGenerator::GetAllProp(JsonData::parse(sheet.row));
    // The file to compare with is found through the generator's own naming: gameClassify gives
    // GameClassify and then TableGameClassify.
    const std::string table = XlsxToCs::ToTableClassName(XlsxGenerator::GetClassName(sheet.file));
    EXPECT_EQ(XlsxToCs::Join(XlsxToCs::Compound(props, sheet.file, {}, sheet.isSeq)),
              SourceFile("src/data/tables/" + table + ".h"));
    EXPECT_EQ(XlsxToCs::Join(XlsxToCs::CompoundSource(props, sheet.file, sheet.isSeq)),
              SourceFile("src/data/tables/" + table + ".cpp"));
}

// Writes the id and then ten groups of item, count and per, numbered from 1: 1 + 10 * 3 = 31
// columns. The three stay together within a group because the field order follows the columns.
std::string ItemDropRow() {
    std::string row = R"({"int_id":0)";
    for (int i = 1; i <= 10; ++i) {
        const std::string n = std::to_string(i);
        row += ",\"int_item" + n + "\":0,\"int_count" + n + "\":0,\"int_per" + n + "\":0";
    }
    return row + "}";
}
// Kept at namespace scope because the sheet entry below stores only its c_str() pointer, and
// defined above that entry so that it is filled first.
const std::string kItemDropRow = ItemDropRow();

// A new sheet needs an entry here with its columns in order. The file name also becomes the test
// name, so it must be unique and hold only characters GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetTest,
    ::testing::Values(
        Sheet{"gameClassify", R"({"int_type":0,"str_gameName":"","long_icon":0})"},
        Sheet{"language", R"({"str_Key":"","str_CN":"","str_Hant":"","str_EN":""})"},
        Sheet{"paramSetting", R"({"str_Key":"","int_Value":0,"str_Des":""})"},
        Sheet{"planeAsset", R"({"int_id":0,"int_asset":0})"},
        Sheet{"piano", R"({"int_id":0,"str_nameKey":"","str_piano":""})"},
        Sheet{"animalAsset", R"({"int_id":0,"str_name":"","int_picId":0,"int_seId":0})"},
        Sheet{"groupConfig", R"({"int_id":0,"str_name":"","str_flow":"","int_loop":0})"},
        Sheet{"itemDrop", kItemDropRow.c_str()},
        Sheet{"roundMenu", R"({"int_id":0,"str_title":"","long_icon":0,"int_jumpType":0,"int_parme":0,
              "int_space":0,"int_listGroup":0,"int_parme2":0,"int_redPointType":0})"},
        Sheet{"smallGameEmitter", R"({"int_id":0,"str_name":"","int_assetId":0,"int_speed":0,"int_aspeed":0,
              "int_explodeId":0,"float_emitterScale":0,"float_explodeScale":0,"int_penetrate":0,
              "int_targetType":0,"float_hurtRate":0,"float_life":0,"float_explodeLife":0})"},
        Sheet{"smallGameThing", R"({"int_id":0,"str_name":"","str_desc":"","int_assetId":0,"float_scale":0})"},
        Sheet{"smallGameVoice", R"({"int_id":0,"str_desc_cn":"","int_voice_cn":0,"str_desc_en":"","int_voice_en":0,
              "str_desc_yue":"","int_voice_yue":0,"int_pic":0})"},
        Sheet{"solveMashRule", R"({"int_id":0,"int_level":0,"int_mode":0,"int_numberType":0,"int_operation":0,
              "int_min":0,"int_max":0})"},
        Sheet{"test", R"({"int_id":0,"str_name":"","int_skill_id":0,"int_atk":0,"float_combat":0})"}),
    [](const ::testing::TestParamInfo<Sheet>& info) { return std::string(info.param.file); });

TEST(Generator, NoFieldsGivesAnEmptyRecord) {
    const auto lines = XlsxToCs::Compound({}, "empty");
    const std::string text = XlsxToCs::Join(lines);
    // Without fields the class still has to be complete, with nothing between public and the
    // closing brace.
    EXPECT_NE(text.find("class EmptyData final : public CgJson {\npublic:\n};"), std::string::npos);
}

TEST(Generator, JavaRecordForm) {
    const auto props = XlsxGenerator::GetAllProp(JsonData::parse(R"({"int_id":1,"str_name":""})"));
    // One note for two fields: id gets it, and name falls back to the fixed remark for columns
    // without a note.
    const std::string java = XlsxToJava::Compound(props, "cg_small_game.txt", {"the id"});
    EXPECT_NE(java.find("package com.velk.module.baseData;"), std::string::npos);
    EXPECT_NE(java.find("import com.velk.utils.UtilsJson;"), std::string::npos);
    EXPECT_NE(java.find("public class SmallGame implements VelkBaseData {"), std::string::npos);
    EXPECT_NE(java.find("    // the id\n    public int id;"), std::string::npos);
    EXPECT_NE(java.find("    // xlsx未注释\n    public String name;"), std::string::npos);
    // The Java code builds JSON text itself, so its quotes are escaped once for Java and once more
    // in this literal. Numbers get no quotes around the value, strings do.
    EXPECT_NE(java.find("sb.append(\"\\\"id\\\":\" + id + \",\");"), std::string::npos);
    // The last field's line has no comma; the object is closed after it.
    EXPECT_NE(java.find("sb.append(\"\\\"name\\\":\\\"\" + name + \"\\\"\");\n        sb.append(\"}\");"),
              std::string::npos);
    EXPECT_NE(java.find("name=UtilsJson.GetString(json, \"name\");"), std::string::npos);
    // Numbered marks like these must not survive into the output; one left over would mean that a
    // template slot was not filled.
    EXPECT_EQ(java.find("{0}"), std::string::npos);
    EXPECT_EQ(java.find("{3}"), std::string::npos);
}

}  // namespace
