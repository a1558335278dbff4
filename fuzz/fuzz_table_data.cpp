// List and map texts of the preferences store.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzEngine.h"
#include "data/table/UtilsTableData.h"
#include "engine/PrefsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes carry no terminating zero, so the length in the view is the only end the readers
    // get; an input of size 0 makes an empty view.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)UtilsTableData::GetIntListFromString(text);
    (void)UtilsTableData::GetLongListFromString(text);
    (void)UtilsTableData::GetIntIntDatasFromString(text);
    (void)UtilsTableData::GetIntStringDatasFromString(text);
    (void)UtilsTableData::GetIntLongDatasFromString(text);
    // And once through the store, as the statistics are kept.
    if (size < 4096) {
        auto& prefs = fuzz::FuzzEngine::Get().engine().prefs();
        prefs.SetString("ParentStatistics", text);
        const auto list = UtilsTableData::GetIntListFromCache("ParentStatistics");
        UtilsTableData::SaveDatas("ParentStatistics", list);
        // The stored text itself need not survive, only the list read from it: once saved, that
        // list must read back equal. A difference traps, which the fuzzer records as a crash of
        // this input.
        if (UtilsTableData::GetIntListFromCache("ParentStatistics") != list) __builtin_trap();
    }
    return 0;
}
