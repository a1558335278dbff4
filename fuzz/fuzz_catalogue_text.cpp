// The catalogue's two readers agree: whatever simdjson takes must read as
// the nlohmann reader of record reads it, and Read must match the record.
// The first byte places the rest as the whole text or inside a catalogue
// (a category, an asset, a member value), where the scalar rules apply.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/CatalogueText.h"

namespace {

std::string Placed(const uint8_t* data, size_t size) {
    const std::string v(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] & 3) {
        case 1: return R"({"c":)" + v + "}";
        case 2: return R"({"c":{"name":"n","7":)" + v + "}}";
        case 3: return R"({"c":{"7":{"modelId":)" + v + R"(,"decri":"d","path":)" + v + "}}}";
        default: return v;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text = Placed(data, size);
    std::string recordError, readError;
    const auto record = CatalogueText::ReadWithNlohmann(text, recordError);
    const auto fast = CatalogueText::ReadWithSimdjson(text);
    const auto read = CatalogueText::Read(text, readError);
    if ((fast && fast != record) || read != record || readError != recordError) {
        std::fprintf(stderr, "catalogue readers disagree (simdjson %s, record %s: %s)\n", fast ? "took it" : "refused",
                     record ? "read it" : "failed", recordError.c_str());
        std::abort();
    }
    return 0;
}
