/*
 * Produces the text of a Java record class by filling the numbered slots of one template. Compound
 * goes through the fields once and adds each field's text in front of five slots' markers or
 * removes them at the end, so the members come out in field order. The class name is put in last.
 */
#include "data/generators/XlsxToJava.h"

namespace {

// Searching on after the inserted text is what lets Fill put the slot back into its own
// replacement without an endless loop.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// Puts `text` where `slot` stands and leaves a new slot after it.
void Fill(std::string& model, std::string_view slot, const std::string& text) {
    model = Replace(model, slot, text + std::string(slot));
}

}  // namespace

// Apart from {3}, which stands inside code, each slot has a line of its own, because the cleanup
// in Compound removes a slot together with its line break.
const std::string XlsxToJava::model =
    "package com.velk.module.baseData;\n"
    "\n"
    "import org.json.JSONObject;\n"
    "import com.velk.utils.UtilsJson;\n"
    "\n"
    "public class {3} implements VelkBaseData {\n"
    "{0}\n"
    "\n"
    "    @Override\n"
    "    public String ToJson() {\n"
    "        StringBuilder sb = new StringBuilder();\n"
    "        sb.append(\"{\");\n"
    "{1}\n"
    "        return sb.toString();\n"
    "    }\n"
    "\n"
    "    @Override\n"
    "    public VelkBaseData Clone() {\n"
    "        {3} temp = new {3}();\n"
    "{2}\n"
    "        return temp;\n"
    "    }\n"
    "\n"
    "    @Override\n"
    "    public String toString() {\n"
    "        StringBuilder sb = new StringBuilder();\n"
    "{4}\n"
    "        return sb.toString();\n"
    "    }\n"
    "\n"
    "    @Override\n"
    "    public void DataFromJson(JSONObject json) {\n"
    "{5}\n"
    "    }\n"
    "}\n";

std::string XlsxToJava::JavaType(PropType type) {
    switch (type) {
        case PropType::Int: return "int";
        case PropType::Long: return "long";
        case PropType::Bool: return "Boolean";
        case PropType::Float: return "float";
        default: break;
    }
    return "String";
}

// The cases must stay in step with JavaType, since the reader's result is assigned to a field of
// that type.
std::string XlsxToJava::ReaderName(PropType type) {
    switch (type) {
        case PropType::Int: return "GetInt";
        case PropType::Long: return "GetLong";
        case PropType::Bool: return "GetBoolean";
        case PropType::Float: return "GetFloat";
        default: break;
    }
    return "GetString";
}

std::string XlsxToJava::Compound(const Props& props, std::string_view fileName, const std::vector<std::string>& notes) {
    std::string text = model;
    std::size_t i = 0;
    for (const auto& [name, type] : props) {
        ++i;
        // `i` already counts from 1 here, hence the index i - 1. A missing or empty note gets the
        // fixed text.
        const std::string note = i <= notes.size() && !notes[i - 1].empty() ? notes[i - 1] : "xlsx未注释";
        Fill(text, "{0}", "    // " + note + "\n    public " + JavaType(type) + " " + name + ";\n");

        const bool quoted = type == PropType::String;
        // A String "title" gives sb.append("\"title\":\"" + title + "\","); while an int "hp"
        // gives sb.append("\"hp\":" + hp + ",");
        std::string json = "        sb.append(\"\\\"" + name + "\\\":" + (quoted ? "\\\"\" + " : "\" + ") + name +
                           (quoted ? " + \"\\\",\");" : " + \",\");");
        // JSON allows no comma after the last member. This erases every comma in the line, which
        // is only the separator as long as the field name has none.
        if (i == props.size()) std::erase(json, ',');
        Fill(text, "{1}", json + "\n");
        Fill(text, "{2}", "        temp." + name + " = " + name + ";\n");
        Fill(text, "{4}", "        sb.append(\"" + name + "=\" + " + name + " + \",\");\n");
        Fill(text, "{5}", "        " + name + "=UtilsJson." + ReaderName(type) + "(json, \"" + name + "\");\n");
    }
    text = Replace(text, "{0}\n", "");
    text = Replace(text, "{2}\n", "");
    text = Replace(text, "{4}\n", "");
    text = Replace(text, "{5}\n", "");
    // The last slot becomes the closing brace, so without fields the generated ToJson still
    // returns "{}".
    text = Replace(text, "{1}\n", "        sb.append(\"}\");\n");
    return Replace(text, "{3}", GetClassName(fileName));
}
