/*
 * Finds, reads and writes the JSON files behind tables and saves. A load by name first tries an
 * override file in the persistent-data folder, then the packaged resource, and gives null when
 * neither yields JSON. The two lookups shape the same name differently: OverridePath makes a full
 * .txt path, ResourcesText a relative name without suffix. Saving goes through one routine that
 * covers, appends or merges, with PrettyLines setting the line breaks. Failures are logged and not
 * thrown to the caller as errors to handle.
 */
#include "data/table/FromJson.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "data/table/JsonText.h"
#include "data/table/TextFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceLoader.h"

namespace {

// Makes one pass from left to right and does not scan inserted text again, so a replacement may
// contain the searched text, as PrettyLines needs.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty search text matches without advancing and would loop forever; RemoveSuffix passes
    // one for a name without a dot.
    if (from.empty()) return;
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(from, start)) != std::string::npos; start = at + from.size()) {
        out.append(text, start, at - start);
        out.append(to);
    }
    out.append(text, start);
    text.swap(out);
}

bool IsRooted(std::string_view path) {
    // The cast is needed because isalpha is undefined for negative char values, which non-ASCII
    // bytes can be.
    return (!path.empty() && (path[0] == '/' || path[0] == '\\')) ||
           (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])));
}

// The text from the last '.', or "".
std::string Suffix(std::string_view path) {
    const auto dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

std::string RemoveSuffix(std::string path) {
    const std::string suffix = Suffix(path);
    // Removes each occurrence of the suffix, not just the last: "tips.txt.txt" becomes "tips".
    ReplaceAll(path, suffix, "");
    return path;
}

std::string WithTxt(std::string name) {
    if (name.find(".txt") == std::string::npos) name += ".txt";
    return name;
}

std::string WithSlash(std::string url) {
    // An empty folder stays empty; adding a slash would turn a relative name into a rooted path.
    if (!url.empty() && url.back() != '/' && url.back() != '\\') url += '/';
    return url;
}

// The part after the first `marker`, up to a second one.
void KeepAfterMarker(std::string& name, std::string_view marker) {
    // "D:/app/Resources/table/a.txt" with the marker "Resources/" becomes "table/a.txt"; a name
    // without the marker stays as it is.
    const auto first = name.find(marker);
    if (first == std::string::npos) return;
    const auto from = first + marker.size();
    const auto second = name.find(marker, from);
    name = name.substr(from, second == std::string::npos ? std::string::npos : second - from);
}

engine::ResourceLoader* Resources() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->resources() : nullptr;
}

}  // namespace

std::string FromJson::PersistentDataPath() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->paths().persistentData.string() : std::string();
}

std::string FromJson::ApplicationDataPath() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->paths().dataPath.string() : std::string();
}

// With the persistent folder "/p", "Resources/table/game_tip" becomes "/p/table/game_tip.txt". A
// rooted name, or one that already contains the folder, is not prefixed again.
std::string FromJson::OverridePath(const std::string& name) {
    const std::string persistent = PersistentDataPath();
    std::string path;
    if ((!persistent.empty() && name.find(persistent) != std::string::npos) || IsRooted(name)) {
        path = name;
    } else {
        path = persistent.empty() ? name : persistent + "/" + name;
    }
    ReplaceAll(path, "Resources/", "");
    ReplaceAll(path, "Resources\\", "");
    // Only an exact ".txt" ending counts, so "tip.v2" becomes "tip.v2.txt".
    if (Suffix(path) != ".txt") path += ".txt";
    return path;
}

// Follows the same steps as ResourcesText with checkResources on, so messages can show the name
// that was looked up: "Resources/table/achievement" gives "table/achievement".
std::string FromJson::ResourcesName(const std::string& name) {
    std::string res = name;
    KeepAfterMarker(res, "Resources/");
    KeepAfterMarker(res, "Resources\\");
    res = RemoveSuffix(res);
    std::replace(res.begin(), res.end(), '\\', '/');
    // A rooted path is a file of the persistent-data folder, never a resource.
    return IsRooted(res) ? std::string() : res;
}

JsonData FromJson::LoadAsJsonData(const std::string& name, const std::string& url, bool underIsPhone) {
    // With underIsPhone set, `url` is ignored and the override and resources lookup applies.
    // Otherwise just the one file in the folder is tried, and its absence gives null without a log
    // line.
    if (underIsPhone) return LoadAsJsonDataFromResources(name, true);
    const std::string folder = url.empty() ? WithSlash(ApplicationDataPath()) : WithSlash(url);
    const std::string file = folder + WithTxt(name);
    if (!TextFile::Exists(file)) return JsonData();
    std::string error;
    auto text = TextFile::Read(file, &error);
    std::optional<JsonData> parsed = text ? JsonText::Parse(*text, &error) : std::nullopt;
    if (!parsed) {
        engine::Log::Error("url=" + folder + "\n" + error);
        return JsonData();
    }
    return std::move(*parsed);
}

// Gives nullopt both for a missing and for an unreadable override, so the caller goes on to the
// resources text in either case.
std::optional<std::string> FromJson::OverrideText(const std::string& name) {
    const std::string file = OverridePath(name);
    if (!TextFile::Exists(file)) return std::nullopt;
    std::string error;
    auto text = TextFile::Read(file, &error);
    if (!text) {
        engine::Log::Error("table override " + file + " cannot be read: " + error);
        return std::nullopt;
    }
    // The lines are joined with nothing between them (line breaks are only
    // whitespace in valid JSON). Escapes are left to the JSON parser: resolving
    // them first would break \" and turn "a\\b" into a backspace.
    std::erase_if(*text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

std::optional<std::string> FromJson::ResourcesText(const std::string& name, bool checkResources) {
    std::string res = name;
    if (checkResources) {
        KeepAfterMarker(res, "Resources/");
        KeepAfterMarker(res, "Resources\\");
    }
    res = RemoveSuffix(res);
    std::replace(res.begin(), res.end(), '\\', '/');
    engine::ResourceLoader* resources = Resources();
    if (IsRooted(res) || res.empty() || !resources) return std::nullopt;
    // Resolve first: a missing table is normal and is not logged.
    const auto file = resources->Resolve(res, engine::ResourceLoader::Kind::Text);
    if (!file) return std::nullopt;
    std::string error;
    auto text = TextFile::Read(*file, &error);
    if (!text) {
        engine::Log::Error("table " + res + " cannot be read: " + error);
        return std::nullopt;
    }
    // The UTF-8 byte order mark is not part of the JSON text, so its three bytes are dropped
    // before parsing.
    if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

namespace {

// A file holding only null reads as a missing one would; unlike a missing
// file it is a mistake, so it is logged here (callers log other non-objects).
JsonData Checked(JsonData value, const std::string& file) {
    if (value.is_null()) engine::Log::Error("table " + file + " holds only null; it loads empty");
    return value;
}

}  // namespace

// `found` tells whether text was read, not whether it parsed. CgDataBase relies on this to report
// a table as missing only when there was no text at all. An override that does not parse falls
// back to the resources text, but one holding only null does not: that null is the result.
JsonData FromJson::LoadAsJsonDataFromResources(const std::string& name, bool checkResources, bool* found) {
    std::string error;
    if (found) *found = false;
    if (auto text = OverrideText(name)) {
        if (found) *found = true;
        if (auto parsed = JsonText::Parse(*text, &error)) return Checked(std::move(*parsed), OverridePath(name));
        engine::Log::Error("table override " + OverridePath(name) + " does not parse, using the resources text: " +
                           error);
    }
    if (auto text = ResourcesText(name, checkResources)) {
        if (found) *found = true;
        if (auto parsed = JsonText::Parse(*text, &error)) return Checked(std::move(*parsed), name);
        engine::Log::Error("table " + name + " does not parse, it loads empty: " + error);
    }
    return JsonData();
}

OrderedMap<std::string, JsonData> FromJson::LoadParentPathAsJsonData(const std::string& path) {
    OrderedMap<std::string, JsonData> out;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With the error code overload, a folder that cannot be opened gives an empty loop, and so an
    // empty map, instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".txt") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the order of the map the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Read from the folder itself, whatever the resources rule would find.
        std::string error;
        auto text = TextFile::Read(file, &error);
        std::optional<JsonData> parsed = text ? JsonText::Parse(*text, &error) : std::nullopt;
        if (!parsed) engine::Log::Error("url=" + WithSlash(path) + "\n" + error);
        // A file that fails to read or parse keeps its key with a null value. Of two files with
        // the same stem, such as "a.TXT" and "a.txt", the later in sort order wins.
        out.insert_or_assign(file.stem().string(), parsed ? std::move(*parsed) : JsonData());
    }
    return out;
}

// Breaks lines by text replacement. A dump {"1":{"id":1},"2":{"id":2}} becomes six lines: {  then
// "1":{  then "id":1  then },  then "2":{  then "id":2}}.
std::vector<std::string> FromJson::PrettyLines(const JsonData& data) {
    std::string text = JsonText::Dump(data);
    ReplaceAll(text, "\":{", "\":{\n");
    // The order of the replacements matters: this pattern and the one for a closing brace before a
    // key would no longer match once the shorter patterns after them had put line breaks inside.
    ReplaceAll(text, "},{\"", "\n},{\"");
    ReplaceAll(text, "{\"", "{\n\"");
    ReplaceAll(text, "},\"", "\n},\"");
    ReplaceAll(text, ",\"", ",\n\"");
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
        lines.emplace_back(text, start, at - start);
    // The rest after the last break is a line too, so the result has at least one entry.
    lines.emplace_back(text, start);
    return lines;
}

void FromJson::SaveFromJsonData(const JsonData& data, const std::string& url, const std::string& mode,
                                const std::string& appendString, const std::string& encoding) {
    // Splits at the last slash: "/p/saveData/a.txt" gives the folder "/p/saveData/" and the name
    // "a.txt".
    const auto slash = url.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : url.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    // A bare file name gets "./", because an empty folder would mean the application data folder
    // in the other overload.
    SaveFromJsonData(name, data, folder.empty() ? std::string("./") : folder, mode, appendString, encoding);
}

void FromJson::SaveFromJsonData(const std::string& name, const JsonData& data, const std::string& url,
                                const std::string& mode, const std::string& appendString,
                                const std::string& encoding) {
    const std::string folder = url.empty() ? WithSlash(ApplicationDataPath()) : WithSlash(url);
    const std::filesystem::path file = folder + WithTxt(name);
    engine::Log::Info("save json: " + file.string());
    // An unsupported encoding only causes a warning; the file is still written.
    if (!encoding.empty() && encoding != "utf-8" && encoding != "UTF-8" && encoding != "utf8") {
        engine::Log::Warning("save json: only UTF-8 is written, not " + encoding);
    }

    const bool exists = TextFile::Exists(file);
    const JsonData* toWrite = &data;
    // Declared outside the branches because toWrite may point to it until the content is built.
    JsonData merged;
    bool appendAfter = false;
    std::string prefix;
    if (exists && mode == MODE_APPEND) {
        appendAfter = true;
        std::error_code ec;
        // The separator goes between old and new content, so an empty file gets none.
        if (std::filesystem::file_size(file, ec) > 0 && !ec) prefix = appendString;
    } else if (exists && mode != MODE_COVER) {
        // Merge into what is in this very file; a file that does not parse is
        // kept aside rather than overwritten.
        std::string error;
        auto text = TextFile::Read(file, &error);
        std::optional<JsonData> old = text ? JsonText::Parse(*text, &error) : std::nullopt;
        if (old && old->is_object()) {
            merged = std::move(*old);
        } else {
            std::filesystem::path aside = file;
            aside += ".bad";
            std::error_code ec;
            std::filesystem::rename(file, aside, ec);
            engine::Log::Error("save json: " + file.string() + " is not a JSON object (" + error +
                               "), kept as " + aside.string());
            merged = JsonData::object();
        }
        if (data.is_object()) {
            // Merges top-level keys only: {"a":1,"b":2} with new data {"b":3} gives {"a":1,"b":3}.
            // A nested object is replaced as a whole.
            for (auto it = data.begin(); it != data.end(); ++it) merged[it.key()] = it.value();
        }
        toWrite = &merged;
    }

    std::string content = prefix;
    for (const std::string& line : PrettyLines(*toWrite)) {
        content += line;
        content += '\n';
    }
    std::string error;
    const bool ok = appendAfter ? TextFile::Append(file, content, &error) : TextFile::WriteAtomic(file, content, &error);
    if (!ok) engine::Log::Error("save json: cannot write " + file.string() + ": " + error);
}
