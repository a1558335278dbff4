#pragma once
// Shared by the asset tests: catalogue and template files, and a tiny image.
#include <cctype>
#include <string>

#include "DataTestSupport.h"

namespace assettest {

// A 2 x 1 24-bit BMP (red, green).
inline std::string TinyBmp() {
    const unsigned char bytes[] = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0,
                                   1, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0,
                                   0, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A catalogue entry {"modelId":id,"decri":desc,"path":path}.
inline std::string Entry(const std::string& id, const std::string& path, const std::string& desc = "d") {
    return "\"" + id + "\":{\"modelId\":" + (std::isdigit(static_cast<unsigned char>(id[0])) ? id : "0") +
           ",\"decri\":\"" + desc + "\",\"path\":\"" + path + "\"}";
}

class AssetTest : public datatest::DataTest {
protected:
    void Catalogue(const std::string& mainBody, const std::string& extendsBody = "") {
        Resource("table/EditorProduce/model_setup.txt", "{" + mainBody + "}");
        if (!extendsBody.empty()) Resource("table/EditorProduce/model_setup_extends.txt", "{" + extendsBody + "}");
    }
    // A template of `children` empty child objects.
    static std::string TemplateText(const std::string& name, int children = 1) {
        std::string text = "{\"name\":\"" + name + "\",\"children\":[";
        for (int i = 0; i < children; ++i) text += std::string(i ? "," : "") + "{\"name\":\"c" + std::to_string(i) + "\"}";
        return text + "]}";
    }
};

}  // namespace assettest
