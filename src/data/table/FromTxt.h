#pragma once
// Text files of "key:value" lines. No game path uses them; they are kept for
// tools and small experiments.
#include <string>

#include "data/OrderedMap.h"

class FromTxt {
public:
    static constexpr const char* MODE_APPEND = "append";
    static constexpr const char* MODE_COVER = "cover";

    using Dictionary = OrderedMap<std::string, std::string>;

    // `url` defaults to the application data folder; ".txt" is added to
    // `name`. "append" adds to an existing file (after `appendString` when it
    // is not empty); anything else writes the file anew.
    static void SaveFromDictionary(const std::string& name, const Dictionary& data, const std::string& url = "",
                                   const std::string& mode = MODE_COVER, const std::string& appendString = "");
    // With `isResourse` the resources text `url` + `name` (".txt" removed);
    // otherwise the file, created empty when missing. A later line wins; a
    // value is cut at its first ':'.
    static Dictionary LoadAsDictionary(const std::string& name, const std::string& url = "", bool isResourse = false);

    // The same with every key and value written in double quotes; the
    // reader keeps the quotes.
    static void SaveFromHashTable(const std::string& name, const Dictionary& data, const std::string& url = "",
                                  const std::string& mode = MODE_COVER, const std::string& appendString = "");
    static Dictionary LoadAsHashtable(const std::string& name, const std::string& url = "", bool isResourse = false);

    static void addPropAsDictionary(Dictionary& data, const std::string& line);
    static void addPropAsHashtable(Dictionary& data, const std::string& line);

private:
    static void Save(const std::string& name, const Dictionary& data, const std::string& url, const std::string& mode,
                     const std::string& appendString, bool quoted);
    static Dictionary Load(const std::string& name, const std::string& url, bool isResourse);
};
