/*
 * Builds the text of a C++ header and its source for one sheet by filling lists of template lines.
 * Compound and CompoundSource derive the class names in the same way, so their results fit
 * together only when both get the same fields, file name and isSeq. The markers "ooxx" and "xxoo"
 * change meaning from template to template, and each fill must pass the right pair. A marker is
 * either replaced inside a line or, where it is a whole line, gives way to one line per field.
 * Join turns the finished list into a single text.
 */
#include "data/generators/XlsxToCs.h"

namespace {

using Lines = XlsxToCs::Lines;

// The search goes on after the inserted text, so a replacement that contains the marker is not
// replaced again. `from` must not be empty, as an empty pattern matches at every position and the
// loop would not end.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// Without `from` the lines are copied unchanged, which also keeps an empty pattern away from
// Replace. `out` and `lines` must be different lists, because appending can move the elements
// being read.
void AddAll(Lines& out, const Lines& lines, std::string_view from = {}, std::string_view to = {}) {
    for (const std::string& line : lines) out.push_back(from.empty() ? line : Replace(line, from, to));
}

// Header: the record class opening; "ooxx" is the record class.
const Lines data_head = {
    "class ooxx final : public CgJson {",
    "public:",
};
const Lines data_members = {
    "",
    "    std::shared_ptr<ooxx> Clone() const;",
    "    std::string ToJson() const override;",
    "    void LoadFromJson(const JsonData& jd) override;",
};
const Lines data_end = {"};"};

// Header: the table class; "ooxx" is the table class, "xxoo" the record class.
const Lines head = {
    "",
    "class ooxx final : public CgTable<ooxx, xxoo> {",
    "public:",
    "    static constexpr const char* XLXS_NAME = \"name\";",
    "",
    "    ooxx();",
};
const Lines seqDecl = {
    "    // Replaces every record with those of the file XLXS_NAME followed by `index`.",
    "    void ResetTable(int index);",
};
const Lines end = {
    "",
    "protected:",
    "    void AddToDoOther(const std::string& key, const JsonData& jd) override;",
    "};",
};

// Source: the table class's members; "ooxx" the table class, "xxoo" the record class.
const Lines getTable = {
    "ooxx::ooxx() { SetPath(std::string(GameConfig::TABLE_PATH) + XLXS_NAME, true); }",
    "",
    "void ooxx::AddToDoOther(const std::string& key, const JsonData& jd) {",
    "    if (jd.is_null()) return;",
    "    auto obj = std::make_shared<xxoo>();",
};
// getTable stops inside AddToDoOther, just after the record is made. The field assignments follow
// it, and these lines then store the record and close the body.
const Lines middle = {
    "    AddRecord(key, std::move(obj));",
    "}",
};
// The definition for seqDecl; both are added under the same isSeq flag, so that the declaration
// and the definition appear together.
const Lines seqCode = {
    "",
    "void ooxx::ResetTable(int index) {",
    "    ReLoad(std::string(GameConfig::TABLE_PATH) + XLXS_NAME + std::to_string(index));",
    "}",
};
// Source: the record class's members; "xxoo" the record class, "ooxx" the field lines.
const Lines dataClone = {
    "",
    "std::shared_ptr<xxoo> xxoo::Clone() const {",
    "    auto temp = std::make_shared<xxoo>();",
    "ooxx",
    "    return temp;",
    "}",
};
// Both markers take the field name, so "hp" gives "temp->hp = hp;".
const std::string dataClonePro = "    temp->ooxx = ooxx;";
const Lines data_to_json = {
    "",
    "std::string xxoo::ToJson() const {",
    "    JsonData jd = JsonData::object();",
    "ooxx",
};
// Closes the body that data_to_json leaves open, once the field lines stand in place of its marker
// line.
const Lines dataJson = {
    "    return JsonText::Dump(jd);",
    "}",
};
// The field slot here is "{0}" instead of "ooxx", so the caller has to pass that slot by name.
const Lines data_load_json = {
    "",
    "void xxoo::LoadFromJson(const JsonData& jd) {",
    "{0}",
    "}",
};

const std::string getInt = "UtilsJson::GetIntFromKey(jd, ooxx);";
const std::string getLong = "UtilsJson::GetLongFromKey(jd, ooxx);";
const std::string getString = "UtilsJson::GetStringFromKey(jd, ooxx);";
// Booleans are read as integers, and only 1 counts as true.
const std::string getBool = "UtilsJson::GetIntFromKey(jd, ooxx) == 1;";
// A cell of 250 becomes 2.5. The semicolon stands before the trailing remark, so nothing may be
// added to the end of this line.
const std::string getFloat = "UtilsJson::GetIntFromKey(jd, ooxx) / 100.0f;  // float cells hold the value x100";

// The text goes in unescaped, so it must not contain quotes or backslashes.
std::string Quoted(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    out += s;
    out += '"';
    return out;
}

// Keeps "cg_" and the underscores, unlike GetClassName: "cg_small_game.txt" gives "cg_small_game",
// the name the generated table puts in its path.
std::string BaseName(std::string_view fileName) {
    std::string name(fileName);
    if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos) name = name.substr(slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(0, dot);
    return name;
}

// The slot line is removed and the new lines take its place. It must equal `slot` as a whole line,
// so a marker inside a longer line is left alone. Only the first match is filled, and without a
// match the list stays as it is.
void InsertBeforeSlot(Lines& lines, std::string_view slot, const Lines& add) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == slot) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), add.begin(), add.end());
            return;
        }
    }
}

}  // namespace

std::string XlsxToCs::ToTableClassName(std::string_view s) { return std::string(classTable) + std::string(s); }

std::string XlsxToCs::ToDataClassName(std::string_view s) {
    // GetClassName can return an empty text, for example for "cg_.txt"; the record class is then
    // "UnKownData".
    return (s.empty() ? std::string("UnKown") : std::string(s)) + std::string(classData);
}

std::string XlsxToCs::CppType(PropType type) {
    switch (type) {
        case PropType::Int: return "int";
        case PropType::Long: return "std::int64_t";
        case PropType::Bool: return "bool";
        case PropType::Float: return "float";
        case PropType::String:
        case PropType::None: break;
    }
    return "std::string";
}

std::string XlsxToCs::ReadPrposString(PropType propType, std::string_view p) {
    // GetAllProp has stripped the prefix, but the sheet's column still carries it, so it is put
    // back: Int and "hp" read the cell "int_hp". None is treated as String, both here and in the
    // choice of reader.
    const std::string cell = Quoted(std::string(Prefix(propType == PropType::None ? PropType::String : propType)) +
                                    std::string(p));
    switch (propType) {
        case PropType::Int: return Replace(getInt, replayString, cell);
        case PropType::Long: return Replace(getLong, replayString, cell);
        case PropType::Bool: return Replace(getBool, replayString, cell);
        case PropType::Float: return Replace(getFloat, replayString, cell);
        case PropType::String:
        case PropType::None: break;
    }
    return Replace(getString, replayString, cell);
}

XlsxToCs::Lines XlsxToCs::PrposString(PropType type, std::string_view nam, std::string_view note) {
    Lines lines;
    // None gives no lines at all, not even the note.
    if (type == PropType::None) return lines;
    if (!note.empty()) lines.push_back("    // " + std::string(note));
    std::string init;
    switch (type) {
        case PropType::Int:
        case PropType::Long: init = " = 0"; break;
        case PropType::Bool: init = " = false"; break;
        case PropType::Float: init = " = 0.0f"; break;
        // A std::string starts out empty by itself, while the number and bool members would be
        // indeterminate without an initializer.
        default: break;
    }
    lines.push_back("    " + CppType(type) + " " + std::string(nam) + init + ";");
    return lines;
}

std::string XlsxToCs::PrposJson(PropType propType, std::string_view p) {
    const std::string member = "    jd[" + Quoted(p) + "] = ";
    switch (propType) {
        case PropType::Float: return member + "UtilsJson::FloatValue(" + std::string(p) + ");";
        // Written as 1 or 0 because LoadFromJson reads the member back as an integer and compares
        // it with 1.
        case PropType::Bool: return member + std::string(p) + " ? 1 : 0;";
        default: break;
    }
    return member + std::string(p) + ";";
}

std::string XlsxToCs::LoadFromJson(PropType propType, std::string_view p) {
    const std::string target = "    " + std::string(p) + " = ";
    const std::string member = Quoted(p);
    switch (propType) {
        case PropType::Int: return target + "UtilsJson::GetIntFromKey(jd, " + member + ");";
        case PropType::Long: return target + "UtilsJson::GetLongFromKey(jd, " + member + ");";
        case PropType::Bool: return target + "UtilsJson::GetIntFromKey(jd, " + member + ") == 1;";
        // There is no division by 100 here, unlike for table cells: this line is the counterpart
        // of the FloatValue line from PrposJson.
        case PropType::Float: return target + "UtilsJson::GetFloatFromKey(jd, " + member + ");";
        default: break;
    }
    return target + "UtilsJson::GetStringFromKey(jd, " + member + ");";
}

std::string XlsxToCs::debug(std::string_view s) { return "engine::Log::Info(" + Quoted(s) + ");"; }

XlsxToCs::Lines XlsxToCs::Compound(const Props& props, std::string_view fileName, const std::vector<std::string>& notes,
                                   bool isSeq) {
    const std::string base = GetClassName(fileName);
    const std::string table = ToTableClassName(base);
    const std::string data = ToDataClassName(base);
    Lines out = {
        "#pragma once",
        "// The sheet \"" + BaseName(fileName) + "\": one " + data + " per row, by row key in file order.",
        "#include <cstdint>",
        "#include <memory>",
        "#include <string>",
        "",
        "#include \"data/table/CgJson.h\"",
        "#include \"data/table/CgTable.h\"",
        "",
    };
    AddAll(out, data_head, replayString, data);
    std::size_t i = 0;
    for (const auto& [name, type] : props) {
        // Notes are matched by position in `props`, not by sheet column, so columns that
        // GetAllProp skipped must have no entry in `notes`. Fields beyond the end of `notes` get
        // no comment line.
        AddAll(out, PrposString(type, name, i < notes.size() ? std::string_view(notes[i]) : std::string_view()));
        ++i;
    }
    // A record without fields declares none of these members, in step with the early return in
    // CompoundSource that leaves out their definitions.
    if (!props.empty()) AddAll(out, data_members, replayString, data);
    AddAll(out, data_end);
    for (std::string line : head) {
        line = Replace(line, replayString, table);
        line = Replace(line, replayString2, data);
        // The quotes are part of the pattern. Without them the "name" inside a class name such as
        // "TableUsername" would be replaced too.
        out.push_back(Replace(line, "\"name\"", Quoted(BaseName(fileName))));
    }
    if (isSeq) AddAll(out, seqDecl);
    AddAll(out, end);
    return out;
}

// The result includes its header by table name, "data/tables/TableSmallGame.h" for
// "cg_small_game.txt", so the text from Compound has to be stored under that path.
XlsxToCs::Lines XlsxToCs::CompoundSource(const Props& props, std::string_view fileName, bool isSeq) {
    const std::string base = GetClassName(fileName);
    const std::string table = ToTableClassName(base);
    const std::string data = ToDataClassName(base);
    Lines out = {
        "#include \"data/tables/" + table + ".h\"",
        "",
        "#include \"core/GameConfig.h\"",
        "#include \"data/table/JsonText.h\"",
        "#include \"data/table/UtilsJson.h\"",
        "",
    };
    for (const std::string& line : getTable) out.push_back(Replace(Replace(line, replayString, table), replayString2, data));
    // One assignment per field: Int "hp" gives obj->hp = UtilsJson::GetIntFromKey(jd, "int_hp");
    for (const auto& [name, type] : props)
        out.push_back("    " + std::string(obj) + name + " = " + ReadPrposString(type, name));
    AddAll(out, middle);
    if (isSeq) AddAll(out, seqCode, replayString, table);
    if (props.empty()) return out;

    Lines copies, json, loads;
    // One pass fills all three lists, so the copy, write and read lines keep the same field order.
    for (const auto& [name, type] : props) {
        copies.push_back(Replace(dataClonePro, replayString, name));
        json.push_back(PrposJson(type, name));
        loads.push_back(LoadFromJson(type, name));
    }
    Lines clone;
    // In the record templates "xxoo" is the class and "ooxx" the field slot, the reverse of the
    // table templates' use of "ooxx" for a class. The class name goes in before the field lines,
    // so this replacement cannot touch a field name.
    AddAll(clone, dataClone, replayString2, data);
    InsertBeforeSlot(clone, replayString, copies);
    AddAll(out, clone);
    Lines toJson;
    AddAll(toJson, data_to_json, replayString2, data);
    InsertBeforeSlot(toJson, replayString, json);
    AddAll(out, toJson);
    AddAll(out, dataJson);
    Lines load;
    AddAll(load, data_load_json, replayString2, data);
    // The slot stands alone on its line in the template, as the whole-line comparison requires.
    InsertBeforeSlot(load, "{0}", loads);
    AddAll(out, load);
    return out;
}

// The last line gets its line break too; an empty list gives an empty text.
std::string XlsxToCs::Join(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}
