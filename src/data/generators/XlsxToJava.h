#pragma once
// Writes the Java record class of one sheet for the Android side (package
// com.velk.module.baseData, base type VelkBaseData). Pure text.
#include <string>
#include <string_view>
#include <vector>

#include "data/generators/XlsxGenerator.h"

class XlsxToJava : public XlsxGenerator {
public:
    // Slots: {0} fields, {1} ToJson lines, {2} Clone lines, {3} the class
    // name, {4} toString lines, {5} DataFromJson lines.
    static const std::string model;

    static std::string Compound(const Props& props, std::string_view fileName,
                                const std::vector<std::string>& notes = {});
    static std::string JavaType(PropType type);
    static std::string ReaderName(PropType type);
};
