/*
 * Turns the recommended-apps text into typed records, using the JSON parser in its mode that does
 * not throw on bad text. Parse checks the size and the outer shape first, then reads the records
 * through TextOf, IntOf and ParseTemp, which fall back to a default instead of rejecting a record.
 * Packed puts the bundled text through the same Parse and keeps the result for the rest of the
 * run.
 */
#include "services/promo/InterpolateNew.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/table/FromJson.h"
#include "engine/Log.h"

namespace {

using Json = nlohmann::json;

// An integer is accepted as text, so 12 gives "12"; a fraction, a boolean, null or a nested value
// gives an empty string.
std::string TextOf(const Json& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return {};
}

int IntOf(const Json& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end()) return 0;
    if (it->is_number_integer()) {
        const long long v = it->get<long long>();
        // Out-of-range numbers stop at the limits of int: 3000000000 becomes 2147483647.
        return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    }
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // 3.9 gives 3 and 5e9 gives 2000000000.
    if (it->is_number_float()) return static_cast<int>(std::clamp(it->get<double>(), -2e9, 2e9));
    if (it->is_string()) {
        // stoi throws when the text has no leading number or the number does not fit; both end as
        // 0. Trailing text is ignored, so "12abc" gives 12.
        try {
            return std::stoi(it->get<std::string>());
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

// "{\"listInt\":[1,2]}" inside a JSON string; an empty list when it is anything else.
InterpolateNewTemp ParseTemp(const std::string& text) {
    InterpolateNewTemp temp;
    // With exceptions off, broken or empty text gives a discarded value, which the object test
    // below turns into an empty list.
    const Json inner = Json::parse(text, nullptr, false);
    if (!inner.is_object()) return temp;
    auto it = inner.find("listInt");
    if (it == inner.end() || !it->is_array()) return temp;
    // Elements that are not integers are left out: [1, "2", 3] gives 1 and 3.
    for (const Json& v : *it)
        if (v.is_number_integer()) temp.listInt.push_back(static_cast<int>(v.get<long long>()));
    return temp;
}

}  // namespace

bool InterpolateNewTemp::Contains(int value) const {
    return std::find(listInt.begin(), listInt.end(), value) != listInt.end();
}

std::optional<InterpolateNewList> InterpolateNewList::Parse(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<InterpolateNewList> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (text.size() > kMaxTextBytes) return fail("list text of " + std::to_string(text.size()) + " bytes is too long");
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return fail("list text is not JSON");
    if (!root.is_object()) return fail("list text is not a JSON object");
    auto it = root.find("list");
    if (it == root.end() || !it->is_array()) return fail("list text has no \"list\" array");
    InterpolateNewList result;
    for (const Json& record : *it) {
        if (!record.is_object()) continue;
        // Only accepted records count towards the limit, and what follows the last one is dropped
        // without an error.
        if (result.list.size() == kMaxEntries) break;
        InterpolateNew entry;
        entry.id = IntOf(record, "id");
        entry.web = TextOf(record, "web");
        entry.cn = TextOf(record, "cn");
        entry.web_and = TextOf(record, "web_and");
        entry.en = TextOf(record, "en");
        entry.hant = TextOf(record, "hant");
        entry.weight = IntOf(record, "weight");
        entry.filterApp_str = TextOf(record, "filterApp");
        entry.filterApp = ParseTemp(entry.filterApp_str);
        entry.state = IntOf(record, "state");
        entry.andID = TextOf(record, "andID");
        entry.adIcon = IntOf(record, "adIcon");
        entry.pos_str = TextOf(record, "pos");
        entry.pos = ParseTemp(entry.pos_str);
        result.list.push_back(std::move(entry));
    }
    // Cleared on success so that a message from an earlier call is not taken for this one's.
    if (error) error->clear();
    return result;
}

const InterpolateNewList& InterpolateNewList::Packed() {
    // Initialised once, so a failed read is kept as an empty list and not tried again.
    static const InterpolateNewList packed = [] {
        auto text = FromJson::ResourcesText("table/InterpolateNew");
        if (!text || text->empty()) return InterpolateNewList{};
        std::string why;
        auto parsed = Parse(*text, &why);
        if (!parsed) {
            engine::Log::Warning("packed recommended-apps list: " + why);
            return InterpolateNewList{};
        }
        return *parsed;
    }();
    return packed;
}
