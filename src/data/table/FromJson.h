#pragma once
// Reading and writing the JSON text files of tables, the catalogue, the
// setup file and small save files.
//
// The resources-folder rule (LoadAsJsonDataFromResources): a file of the same
// relative name in the persistent-data folder, with every "Resources/" taken
// out and ".txt" added, overrides the resources text. So "Resources/table/fruit"
// reads <persistent-data>/table/fruit.txt when it exists and parses, and the
// resources text "table/fruit" otherwise.
#include <optional>
#include <string>
#include <string_view>

#include "data/JsonData.h"
#include "data/OrderedMap.h"

class FromJson {
public:
    static constexpr const char* MODE_APPEND = "append";
    static constexpr const char* MODE_COVER = "cover";
    static constexpr const char* MODE_UPDATE = "update";

    // Set by the application root when it loads the settings; nothing reads it.
    static inline bool IsPhone = false;

    // With `underIsPhone` the resources-folder rule (`url` ignored); without,
    // the file `url` + `name` (".txt" added) read directly. Failure gives an
    // empty value; a file that does not parse is logged.
    static JsonData LoadAsJsonData(const std::string& name, const std::string& url = "", bool underIsPhone = true);
    // Never fails: nothing found or parsed gives an empty value. `found`, when
    // given, tells whether there was a file to read at all.
    static JsonData LoadAsJsonDataFromResources(const std::string& name, bool checkResources = true,
                                                bool* found = nullptr);
    // Every ".txt" file directly inside `path`, by file name without extension.
    static OrderedMap<std::string, JsonData> LoadParentPathAsJsonData(const std::string& path);

    // `url` is the full path of the file; splits it into folder and name.
    static void SaveFromJsonData(const JsonData& data, const std::string& url, const std::string& mode,
                                 const std::string& appendString = "", const std::string& encoding = "");
    // Writes `data` in the fixed pretty form (one cell a line) to `url` +
    // `name`. "append" appends (after `appendString` when the file is not
    // empty), "cover" replaces, "update" merges the top-level members of
    // `data` into the file's object.
    static void SaveFromJsonData(const std::string& name, const JsonData& data, const std::string& url,
                                 const std::string& mode, const std::string& appendString = "",
                                 const std::string& encoding = "");

    // The lines of the pretty form, as SaveFromJsonData writes them.
    static std::vector<std::string> PrettyLines(const JsonData& data);
    // The two texts the rule tries, for readers that parse them their own
    // way: the override (lines joined; nothing when there is no file) and
    // the resources text (nothing when missing). Escapes are the parser's.
    static std::optional<std::string> OverrideText(const std::string& name);
    static std::optional<std::string> ResourcesText(const std::string& name, bool checkResources = true);
    // Where the override of `name` is looked for.
    static std::string OverridePath(const std::string& name);
    // The resources-folder text a `name` reads, or "" when it cannot be one.
    static std::string ResourcesName(const std::string& name);

    static std::string PersistentDataPath();
    static std::string ApplicationDataPath();
};
