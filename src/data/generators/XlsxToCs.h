#pragma once
// Writes the C++ table class and record class of one sheet from its field
// list, in the pattern of the tables in data/tables: a header (Compound) and
// its source (CompoundSource). Pure text; the running app never calls it.
#include <string>
#include <string_view>
#include <vector>

#include "data/generators/XlsxGenerator.h"

class XlsxToCs : public XlsxGenerator {
public:
    using Lines = std::vector<std::string>;

    // Markers in the templates.
    static constexpr std::string_view replayString = "ooxx";
    static constexpr std::string_view replayString2 = "xxoo";
    static constexpr std::string_view pub = "public";
    static constexpr std::string_view classTable = "Table";
    static constexpr std::string_view classData = "Data";
    static constexpr std::string_view obj = "obj->";

    static std::string ToTableClassName(std::string_view s);
    static std::string ToDataClassName(std::string_view s);

    // The reader of a prefixed table cell for a field, as the right side of
    // an assignment.
    static std::string ReadPrposString(PropType propType, std::string_view p);
    // The declaration of a record field, after a comment line holding
    // `note` when there is one.
    static Lines PrposString(PropType type, std::string_view nam, std::string_view note = {});
    // The ToJson line of a field.
    static std::string PrposJson(PropType propType, std::string_view p);
    // The LoadFromJson line of a field (bare member name).
    static std::string LoadFromJson(PropType propType, std::string_view p);
    static std::string debug(std::string_view s);

    // The header: record class, then table class. With `isSeq` the table
    // also gets ResetTable(index) for numbered files.
    static Lines Compound(const Props& props, std::string_view fileName, const std::vector<std::string>& notes = {},
                          bool isSeq = false);
    static Lines CompoundSource(const Props& props, std::string_view fileName, bool isSeq = false);

    static std::string CppType(PropType type);
    static std::string Join(const Lines& lines);
};
