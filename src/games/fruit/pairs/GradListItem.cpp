/*
 * Turns a list entry's data into a grade and draws it as stars out of MaxLevel.
 */
#include "games/fruit/pairs/GradListItem.h"

#include <charconv>
#include <string>

namespace {

int ParseGrade(const std::any& data) {
    if (const int* i = std::any_cast<int>(&data)) return *i;
    const std::string* s = std::any_cast<std::string>(&data);
    if (!s) return 0;
    int v = 0;
    auto r = std::from_chars(s->data(), s->data() + s->size(), v);
    // The whole text must be a number: "2" gives 2, while "2a", an empty text or an overflow gives
    // 0.
    return r.ec == std::errc() && r.ptr == s->data() + s->size() ? v : 0;
}

}  // namespace

void GradListItem::displayData(const std::any& data) {
    CgListItem::displayData(data);
    if (!data.has_value()) return;
    if (CgStarReviewType1* stars = starView.Get()) {
        stars->Init(MaxLevel, ParseGrade(data));
        stars->Excute();
    }
}
