/*
 * Turns a catalogue text into flat entries, trying ReadWithSimdjson first and the SAX reader when
 * that gives nothing. The expected shape is an object of categories, each an object of entries,
 * each with modelId, decri and path. Parser events end up in Scalar, Open and Close, which share
 * the depth and the last key seen at each level. A part of the wrong shape is counted and passed
 * over while reading goes on; a syntax error or too deep nesting ends it and discards the entries.
 */
#include "assets/CatalogueText.h"

#include <exception>
#include <utility>

#include "data/table/JsonText.h"
#include "util/UtilsString.h"

namespace CatalogueText {
namespace {

// Reads a catalogue text straight into entries through SAX events (a large
// catalogue is not built as a JSON tree first).
class SaxReader {
public:
    bool Read(const std::string& text, std::string& error) {
        bool ok = false;
        try {
            ok = JsonData::sax_parse(text.begin(), text.end(), this);
        } catch (const std::exception& ex) {
            error = ex.what();
            return false;
        }
        if (!ok && error_.empty()) error_ = "not JSON";
        error = error_;
        return ok;
    }
    Result& result() { return result_; }

    // SAX events.
    bool null() { return Scalar(""); }
    bool boolean(bool v) { return Scalar(v ? "true" : "false"); }
    bool number_integer(JsonData::number_integer_t v) { return Scalar(std::to_string(v)); }
    bool number_unsigned(JsonData::number_unsigned_t v) { return Scalar(std::to_string(v)); }
    bool number_float(JsonData::number_float_t v, const std::string&) { return Scalar(JsonText::NumberText(JsonData(v))); }
    bool string(std::string& v) {
        std::erase(v, '"');
        return Scalar(std::move(v));
    }
    bool binary(JsonData::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& k) {
        // In {"ui": {"401": {"path": "a"}}} the keys at depths 1, 2 and 3 are "ui", "401" and
        // "path". Swapping takes the parser's string without a copy, and each key stays in place
        // while its value is read.
        if (depth_ == 1) category_.swap(k);
        if (depth_ == 2) id_.swap(k);
        if (depth_ == 3) member_.swap(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        error_ = ex.what();
        return false;
    }

private:
    void Broken(const std::string& what) {
        if (result_.broken++ == 0) result_.firstBroken = what;
    }
    // A value where an object was expected, or a member value.
    bool Scalar(std::string text) {
        if (skip_ > 0) return true;
        if (depth_ == 0) {
            result_.notObject = true;
        } else if (depth_ == 1) {
            Broken(category_);
        } else if (depth_ == 2) {
            // A category may carry a plain "name" beside its entries; another plain value there is
            // a broken entry.
            if (id_ != "name") Broken(id_);
        } else if (depth_ == 3) {
            // A JSON null arrives as empty text, so the member counts as present. At most one of
            // these tests matches, so text is moved only once.
            if (member_ == "modelId") modelId_ = std::move(text);
            if (member_ == "decri") decri_ = std::move(text);
            if (member_ == "path") path_ = std::move(text);
        }
        return true;
    }
    bool Open(bool object) {
        // Skipped parts count towards the limit as well, and Close lowers the depth for them in
        // turn.
        if (++depth_ > JsonText::kMaxDepth) {
            error_ = "nested deeper than " + std::to_string(JsonText::kMaxDepth) + " levels";
            return false;
        }
        if (skip_ > 0) {
            ++skip_;
            return true;
        }
        // Only objects at the first three depths are read. An object or array called "name" inside
        // a category is skipped without being counted as broken.
        const bool expected = object && depth_ <= 3 && !(depth_ == 3 && id_ == "name");
        if (!expected) {
            if (depth_ == 1) result_.notObject = true;
            if (depth_ == 2) Broken(category_);
            if (depth_ == 3 && id_ != "name") Broken(id_);
            // A nested value under any member, even one not read here, spoils the whole entry,
            // which Close then reports once.
            if (depth_ == 4) broken_entry_ = true;
            // skip_ counts the open containers of the skipped part: for [[1]] it goes 1, 2, 1, 0,
            // and reading resumes at 0.
            skip_ = 1;
            return true;
        }
        if (depth_ == 3) {
            modelId_.reset();
            decri_.reset();
            path_.reset();
            broken_entry_ = false;
        }
        return true;
    }
    bool Close() {
        const int closing = depth_--;
        // Tested before the entry check, so that a skipped container closing at depth 3 adds no
        // entry.
        if (skip_ > 0) {
            --skip_;
            return true;
        }
        if (closing == 3) {
            // The optionals were reset when this entry opened, so an empty one means the member
            // was absent and not left over from the entry before.
            if (!modelId_ || !decri_ || !path_ || broken_entry_) {
                Broken(id_);
            } else {
                result_.entries.push_back(CatalogueCache::Entry{id_, UtilsString::ToInt(*modelId_),
                                                                std::move(*decri_), std::move(*path_), category_});
            }
        }
        return true;
    }

    Result result_;
    int depth_ = 0;
    int skip_ = 0;
    std::string category_, id_, member_, error_;
    std::optional<std::string> modelId_, decri_, path_;
    bool broken_entry_ = false;
};

}  // namespace

std::optional<Result> ReadWithNlohmann(const std::string& text, std::string& error) {
    SaxReader reader;
    if (!reader.Read(text, error)) return std::nullopt;
    return std::move(reader.result());
}

std::optional<Result> Read(const std::string& text, std::string& error) {
    // A fast reading leaves `error` untouched; after a failed one, the slower reader decides the
    // result and supplies the message.
    if (std::optional<Result> fast = ReadWithSimdjson(text)) return fast;
    return ReadWithNlohmann(text, error);
}

}  // namespace CatalogueText
