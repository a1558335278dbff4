// The shell's templates are laid out for a child's finger and eyes: every
// tappable box at least 96 x 96 design pixels, no text smaller than 28.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

constexpr float kMinTarget = 96;
constexpr int kMinFontSize = 28;

// One breach of the size rules: the slash-separated node path, starting with the template's file
// name, and the measured value.
struct Finding {
    std::string where;
    std::string what;
};

// Visits a node before its children and collects breaches instead of failing, so one run lists
// them all. A node without a name appears as "?" in the path.
void Walk(const nlohmann::json& node, const std::string& path, std::vector<Finding>& out) {
    const std::string here = path + "/" + node.value("name", std::string("?"));
    for (const auto& component : node.value("components", nlohmann::json::array())) {
        for (const auto& [kind, fields] : component.items()) {
            if (kind == "BoxCollider" && fields.contains("size")) {
                const float w = fields["size"][0].get<float>(), h = fields["size"][1].get<float>();
                // One short side is enough: 96 x 96 passes, 200 x 95 is reported.
                if (w < kMinTarget || h < kMinTarget)
                    out.push_back({here, "tap box " + std::to_string(w) + " x " + std::to_string(h)});
            }
            // A label without a fontSize counts as 28 and passes, so the message below reads the
            // field only when it exists.
            if (kind == "Label" && fields.value("fontSize", kMinFontSize) < kMinFontSize)
                out.push_back({here, "font size " + std::to_string(fields["fontSize"].get<int>())});
        }
    }
    for (const auto& child : node.value("children", nlohmann::json::array())) Walk(child, here, out);
}

TEST(TemplateLayoutTest, TapTargetsAndTextAreChildSized) {
    const std::filesystem::path folder = std::filesystem::path(ACORN_SOURCE_DIR) / "resources/UI/MoudleUI";
    int templates = 0;
    std::vector<Finding> findings;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".tpl") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, a malformed template gives a discarded value, and the
        // assertion can name the file.
        const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(root.is_discarded()) << entry.path();
        Walk(root, entry.path().filename().string(), findings);
        ++templates;
    }
    // Keeps the test from passing on a nearly empty folder, where there would be nothing to find.
    EXPECT_GE(templates, 7);
    for (const Finding& f : findings) ADD_FAILURE() << f.where << ": " << f.what;
}

}  // namespace
