// The table loader: the input as the resources text of a table, then as the
// persistent-data override of it (lines joined).
#include <cstddef>
#include <cstdint>

#include "FuzzEngine.h"
#include "data/tables/TableFruit.h"
#include "data/tables/TableSmallGameThing.h"
#include "data/tables/VelkPianoData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& f = fuzz::FuzzEngine::Get();
    const bool asOverride = size > 0 && (data[0] & 1);
    const auto file = (asOverride ? f.data() : f.resources()) / "table" / "fruit.txt";
    fuzz::FuzzEngine::Write(file, data, size);
    fuzz::FuzzEngine::Write((asOverride ? f.data() : f.resources()) / "table" / "piano.txt", data, size);
    TableFruit::Inst().Reset();
    for (const auto& [key, fruit] : TableFruit::Inst().AllDataCsBases()) (void)fruit->ToJson();
    TableFruit::Inst().AllDatas();
    VelkPianoData::ReloadAllDatas();
    VelkPianoData piano;
    (void)piano.GetNext();
    fuzz::FuzzEngine::Remove(f.data() / "table" / "fruit.txt");
    fuzz::FuzzEngine::Remove(f.data() / "table" / "piano.txt");
    return 0;
}
