/*
 * Turns JSON text into a value tree and values back into text. Parse feeds the library's event
 * parser into a Builder, which writes straight into the root: a container is stored empty in its
 * parent, its address goes on a stack, and later events fill it until the matching end event pops
 * it. A callback that returns false stops the parse, and the reason waits in `error_` for Parse to
 * hand out. Dump and NumberText are the writing side and do not use Builder.
 */
#include "data/table/JsonText.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace JsonText {
namespace {

// Builds the value in member order. Unlike the library's own builder it
// appends members without looking for an earlier one of the same name (that
// search makes large objects quadratic) and merges repeated names once the
// object is closed, as the library does: one member, at the place of the
// first, holding the last value. Refuses nesting deeper than kMaxDepth.
class Builder {
public:
    explicit Builder(JsonData& root) : root_(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(JsonData::number_integer_t v) { return Put(v); }
    bool number_unsigned(JsonData::number_unsigned_t v) { return Put(v); }
    bool number_float(JsonData::number_float_t v, const std::string&) { return Put(v); }
    bool string(std::string& v) { return Put(std::move(v)); }
    bool binary(JsonData::binary_t&) { return false; }

    bool start_object(std::size_t) { return Open(JsonData::object()); }
    bool start_array(std::size_t) { return Open(JsonData::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& k) {
        key_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        error_ = ex.what();
        return false;
    }

    const std::string& error() const { return error_; }

private:
    // Stores the value at its final place and returns its address. The address of an open
    // container stays valid because its parent gets no new member until that container is closed,
    // so the parent's vector cannot reallocate meanwhile.
    JsonData* Add(JsonData value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        JsonData& parent = *stack_.back();
        if (parent.is_array()) {
            auto& items = parent.get_ref<JsonData::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        // The cast reaches the vector under the library's ordered map, whose own emplace would
        // search for the name first.
        auto& members = static_cast<std::vector<std::pair<const std::string, JsonData>>&>(
            parent.get_ref<JsonData::object_t&>());
        members.emplace_back(std::move(key_), std::move(value));
        return &members.back().second;
    }
    template <class T>
    bool Put(T&& v) {
        Add(JsonData(std::forward<T>(v)));
        return true;
    }
    bool Open(JsonData container) {
        // Checked before the push: container 256 still opens, container 257 stops the parse.
        if (static_cast<int>(stack_.size()) >= kMaxDepth) {
            error_ = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        stack_.push_back(Add(std::move(container)));
        return true;
    }
    bool Close() {
        JsonData& closed = *stack_.back();
        stack_.pop_back();
        // Merging waits until here because it may replace the whole vector: no pointer to one of
        // this object's members is left on the stack now.
        if (closed.is_object()) MergeRepeatedNames(closed);
        return true;
    }
    static void MergeRepeatedNames(JsonData& object) {
        auto& members = static_cast<std::vector<std::pair<const std::string, JsonData>>&>(
            object.get_ref<JsonData::object_t&>());
        if (members.size() < 2) return;
        // Small objects (every table row) are checked pairwise, without allocating.
        bool repeated = false;
        // With 16 members this takes at most 120 comparisons.
        if (members.size() <= 16) {
            for (std::size_t i = 1; i < members.size() && !repeated; ++i)
                for (std::size_t j = 0; j < i && !repeated; ++j) repeated = members[i].first == members[j].first;
        } else {
            std::unordered_map<std::string_view, std::size_t> seen;
            seen.reserve(members.size());
            for (std::size_t i = 0; i < members.size() && !repeated; ++i)
                repeated = !seen.emplace(members[i].first, i).second;
        }
        if (!repeated) return;
        // For {"a":1,"b":2,"a":3}, `kept` gets a and b, and `source` goes from [0, 1] to [2, 1],
        // so the result is a = 3, b = 2. The names are copied, not moved, as the views in `at`
        // point into `members`.
        std::unordered_map<std::string_view, std::size_t> at;  // name -> index in `kept`
        std::vector<std::pair<const std::string, JsonData>> kept;
        kept.reserve(members.size());
        std::vector<std::size_t> source;
        for (std::size_t i = 0; i < members.size(); ++i) {
            auto [it, fresh] = at.emplace(members[i].first, kept.size());
            if (fresh) {
                kept.emplace_back(members[i].first, JsonData());
                source.push_back(i);
            } else {
                source[it->second] = i;
            }
        }
        // Values move only now, when the last source of each name is known.
        for (std::size_t k = 0; k < kept.size(); ++k) kept[k].second = std::move(members[source[k]].second);
        members.swap(kept);
    }

    JsonData& root_;
    std::vector<JsonData*> stack_;
    std::string key_;
    std::string error_;
};

}  // namespace

std::optional<JsonData> Parse(std::string_view text, std::string* error) {
    JsonData root;
    Builder builder(root);
    bool ok = false;
    try {
        // Text left over after the first value is an error too, so the input must hold exactly one
        // value.
        ok = JsonData::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& ex) {
        if (error) *error = ex.what();
        return std::nullopt;
    }
    if (!ok) {
        if (error) *error = builder.error().empty() ? "not JSON" : builder.error();
        return std::nullopt;
    }
    return root;
}

std::string Dump(const JsonData& value) {
    try {
        return value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
    } catch (const std::exception&) {
        return {};
    }
}

std::string NumberText(const JsonData& number) {
    if (number.is_number_integer()) {
        // Unsigned values are read as such, since those above the int64 maximum would not fit the
        // signed branch.
        return number.is_number_unsigned() ? std::to_string(number.get<std::uint64_t>())
                                           : std::to_string(number.get<std::int64_t>());
    }
    const double d = number.get<double>();
    // Below 9.0e15, which is under 2^53, a whole double converts to int64 exactly: 150.0 gives
    // "150". Larger whole numbers and fractions take the shortest form, 0.5 as "0.5".
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15) {
        return std::to_string(static_cast<std::int64_t>(d));
    }
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    if (ec != std::errc()) return Dump(number);
    return std::string(buf, end);
}

}  // namespace JsonText
