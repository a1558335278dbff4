/*
 * Turns a list entry into a fruit id and shows the picture its table record names.
 */
#include "games/fruit/FruitItem.h"

#include <charconv>
#include <string>

#include "data/tables/TableFruit.h"

namespace {

// The whole text must be a number: "12" gives 12, while "12a", an empty text or a value too large
// for int gives 0.
int ParseId(const std::any& data) {
    if (const int* i = std::any_cast<int>(&data)) return *i;
    const std::string* s = std::any_cast<std::string>(&data);
    if (!s) return 0;
    int v = 0;
    auto r = std::from_chars(s->data(), s->data() + s->size(), v);
    return (r.ec == std::errc() && r.ptr == s->data() + s->size()) ? v : 0;
}

}  // namespace

void FruitItem::displayData(const std::any& data) {
    id = ParseId(data);
    auto record = TableFruit::Inst().GetDataCs(std::to_string(id));
    // Without a record the icon keeps its template picture.
    if (!record) return;
    SetTexture(icon.Get(), static_cast<std::int64_t>(record->pic));
}
