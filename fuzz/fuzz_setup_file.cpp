// The setup file: the input as "setup.txt" of the resources folder or as its
// copy in the application data folder.
#include <cstddef>
#include <cstdint>

#include "FuzzEngine.h"
#include "data/settings/SettingManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& f = fuzz::FuzzEngine::Get();
    const bool asOverride = size > 0 && (data[0] & 1);
    fuzz::FuzzEngine::Write((asOverride ? f.appData() : f.resources()) / "setup.txt", data, size);
    SettingManager::inst().Init();
    fuzz::FuzzEngine::Remove(f.appData() / "setup.txt");
    return 0;
}
