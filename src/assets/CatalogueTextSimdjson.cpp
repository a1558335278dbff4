// The catalogue's fast path: simdjson builds a compact tree of the text and
// the walk below turns it into the entries the SAX reader would give.
#include <simdjson.h>

#include <cstdint>
#include <string_view>

#include "assets/CatalogueText.h"
#include "data/table/JsonText.h"
#include "util/UtilsString.h"

namespace CatalogueText {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A scalar as the SAX reader writes it; containers are never passed in.
std::string ScalarText(element value) {
    // Each case reads only the type it has just matched, so the value_unsafe calls never meet
    // another type.
    switch (value.type()) {
        case element_type::INT64: return std::to_string(value.get_int64().value_unsafe());
        case element_type::UINT64: return std::to_string(value.get_uint64().value_unsafe());
        case element_type::DOUBLE: return JsonText::NumberText(JsonData(value.get_double().value_unsafe()));
        case element_type::BOOL: return value.get_bool().value_unsafe() ? "true" : "false";
        case element_type::STRING: {
            std::string text(value.get_string().value_unsafe());
            // A text such as a"b is stored as ab; category and asset keys do not pass through here
            // and keep their quotes.
            std::erase(text, '"');
            return text;
        }
        // Null ends here and gives the empty text.
        default: return {};
    }
}

bool IsContainer(element value) {
    return value.type() == element_type::ARRAY || value.type() == element_type::OBJECT;
}

// Good for one text only: Walk moves the collected result out at its end.
class TreeWalker {
public:
    Result Walk(element root) {
        simdjson::dom::object categories;
        // A root of another type is an answer with notObject set, not a refusal, so it still
        // reaches the caller as a result.
        if (root.get(categories) != simdjson::SUCCESS) {
            result_.notObject = true;
            return std::move(result_);
        }
        for (auto [category, assets] : categories) Category(category, assets);
        return std::move(result_);
    }

private:
    void Broken(std::string_view what) {
        // The old count is tested, so only the first failure stores its key; later ones just raise
        // the count.
        if (result_.broken++ == 0) result_.firstBroken = what;
    }
    void Category(std::string_view category, element value) {
        simdjson::dom::object assets;
        // A category that is not an object counts as one broken member, however much it contains.
        if (value.get(assets) != simdjson::SUCCESS) return Broken(category);
        for (auto [id, asset] : assets) Asset(category, id, asset);
    }
    void Asset(std::string_view category, std::string_view id, element value) {
        // The category's display name, whatever it holds.
        if (id == "name") return;
        simdjson::dom::object members;
        if (value.get(members) != simdjson::SUCCESS) return Broken(id);
        // Empty means the member never appeared, which differs from a null value: null fills the
        // optional and later becomes empty text. Assigning again on a repeated key makes the last
        // value win.
        std::optional<element> modelId, decri, path;
        bool nested = false;
        for (auto [member, v] : members) {
            if (IsContainer(v)) {
                // One array or object among the members rejects the whole asset, even under a key
                // that is not read. The loop goes on, but the check after it refuses the entry.
                nested = true;
                continue;
            }
            if (member == "modelId") modelId = v;
            if (member == "decri") decri = v;
            if (member == "path") path = v;
        }
        if (!modelId || !decri || !path || nested) return Broken(id);
        result_.entries.push_back(CatalogueCache::Entry{std::string(id), UtilsString::ToInt(ScalarText(*modelId)),
                                                        ScalarText(*decri), ScalarText(*path),
                                                        std::string(category)});
    }

    Result result_;
};

}  // namespace

// The parser owns the tree and the strings its views point to, so it must outlive the walk. The
// result holds copies and can leave this function.
std::optional<Result> ReadWithSimdjson(const std::string& text) {
    // The nlohmann reader skips one leading byte-order mark; simdjson does not.
    std::string_view json(text);
    if (json.starts_with(kBom)) json.remove_prefix(kBom.size());
    simdjson::dom::parser parser;
    // The depth limit is set before parsing, so deeper text is refused here and returns nothing.
    if (parser.allocate(json.size(), JsonText::kMaxDepth) != simdjson::SUCCESS) return std::nullopt;
    element root;
    if (parser.parse(json.data(), json.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
    return TreeWalker().Walk(root);
}

}  // namespace CatalogueText
