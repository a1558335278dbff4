/*
 * Saves string pairs as lines of text and loads them back, from the disk or from the engine's
 * resources. The dictionary and hashtable entry points share Save and Load: they differ only in
 * the `quoted` flag on saving, and both loaders parse alike. Each loaded line goes through
 * addPropAsDictionary, so the rules for reading a line live in one place. Failures are logged, not
 * returned; a load that fails gives an empty dictionary.
 */
#include "data/table/FromTxt.h"

#include <filesystem>

#include "data/table/FromJson.h"
#include "data/table/TextFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceLoader.h"

namespace {

// An empty `url` means the application data folder; the result ends in a separator, so a name can
// be appended directly.
std::string Folder(const std::string& url) {
    std::string folder = url.empty() ? FromJson::ApplicationDataPath() + "/" : url;
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder;
}

// The check looks for ".txt" anywhere in the name, so "notes.txt" and "notes.txt.old" both stay as
// they are.
std::string WithTxt(const std::string& name) {
    return name.find(".txt") == std::string::npos ? name + ".txt" : name;
}

// Gives one part more than there are separators, empty ones included: "a::b" gives "a", "" and
// "b", and an empty text gives one empty part.
std::vector<std::string> SplitAt(const std::string& text, char c) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(c, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

void FromTxt::addPropAsDictionary(Dictionary& data, const std::string& line) {
    const auto parts = SplitAt(line, ':');
    // A line without ':' (a blank one too) is skipped; "a:b:c" stores "b" under "a".
    if (parts.size() >= 2) data.insert_or_assign(parts[0], parts[1]);
}

void FromTxt::addPropAsHashtable(Dictionary& data, const std::string& line) { addPropAsDictionary(data, line); }

void FromTxt::Save(const std::string& name, const Dictionary& data, const std::string& url, const std::string& mode,
                   const std::string& appendString, bool quoted) {
    const std::filesystem::path file = Folder(url) + WithTxt(name);
    std::string content;
    // Appending to a missing file becomes a fresh write, which leaves out `appendString`.
    const bool append = mode == MODE_APPEND && TextFile::Exists(file);
    if (append) {
        std::error_code ec;
        // On an error file_size returns the largest value, so `ec` has to be checked as well.
        if (std::filesystem::file_size(file, ec) > 0 && !ec) content += appendString;
    }
    for (const auto& [key, value] : data) {
        content += quoted ? "\"" + key + "\":\"" + value + "\"" : key + ":" + value;
        content += '\n';
    }
    std::string error;
    const bool ok = append ? TextFile::Append(file, content, &error) : TextFile::WriteAtomic(file, content, &error);
    if (!ok) engine::Log::Error("save text: cannot write " + file.string() + ": " + error);
}

FromTxt::Dictionary FromTxt::Load(const std::string& name, const std::string& url, bool isResourse) {
    Dictionary data;
    if (isResourse) {
        // Here `url` is joined as it stands, without the separator Folder would add.
        std::string res = url + name;
        if (const auto at = res.find(".txt"); at != std::string::npos) res.erase(at, 4);
        engine::Engine* e = engine::Engine::Current();
        std::optional<std::string> text;
        // With no current engine `text` stays empty, and the load ends in the warning below.
        if (e && e->resources().Resolve(res, engine::ResourceLoader::Kind::Text)) text = e->resources().LoadText(res);
        if (!text) {
            engine::Log::Warning("no text file in the resources folder: " + res);
            return data;
        }
        for (const std::string& line : SplitAt(*text, '\n')) addPropAsDictionary(data, line);
        return data;
    }
    const std::filesystem::path file = Folder(url) + WithTxt(name);
    if (!TextFile::Exists(file)) {
        std::string error;
        if (!TextFile::WriteAtomic(file, "", &error))
            engine::Log::Error("load text: cannot create " + file.string() + ": " + error);
        return data;
    }
    std::string error;
    auto text = TextFile::Read(file, &error);
    if (!text) {
        engine::Log::Error("load text: cannot read " + file.string() + ": " + error);
        return data;
    }
    for (const std::string& line : TextFile::SplitLines(*text)) addPropAsDictionary(data, line);
    return data;
}

void FromTxt::SaveFromDictionary(const std::string& name, const Dictionary& data, const std::string& url,
                                 const std::string& mode, const std::string& appendString) {
    Save(name, data, url, mode, appendString, false);
}

FromTxt::Dictionary FromTxt::LoadAsDictionary(const std::string& name, const std::string& url, bool isResourse) {
    return Load(name, url, isResourse);
}

void FromTxt::SaveFromHashTable(const std::string& name, const Dictionary& data, const std::string& url,
                                const std::string& mode, const std::string& appendString) {
    Save(name, data, url, mode, appendString, true);
}

FromTxt::Dictionary FromTxt::LoadAsHashtable(const std::string& name, const std::string& url, bool isResourse) {
    return Load(name, url, isResourse);
}
