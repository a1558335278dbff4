// The asset catalogue: the input as the main catalogue file (or its
// override), then a lookup and a load by the first id found.
#include <cstddef>
#include <cstdint>

#include "FuzzEngine.h"
#include "assets/AssetInfo.h"
#include "assets/AssetManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& f = fuzz::FuzzEngine::Get();
    const bool asOverride = size > 0 && (data[0] & 1);
    const auto file = (asOverride ? f.data() : f.resources()) / "table" / "EditorProduce" / "model_setup.txt";
    fuzz::FuzzEngine::Write(file, data, size);
    AssetInfo::Reload();
    for (const auto& [id, info] : AssetInfo::Infos()) {
        (void)info.ToString();
        (void)AssetManager::LoadAsset(id);
        break;
    }
    AssetManager::Clear();
    fuzz::FuzzEngine::Remove(f.data() / "table" / "EditorProduce" / "model_setup.txt");
    return 0;
}
