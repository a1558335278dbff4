#pragma once
// The candy items of the counting and addition games' lists: each item's own
// sprite is its part "sp", the label of its child "text" its part "text",
// hidden until the candy is counted.
#include <string>

class CgListItem;

class CandyItems {
public:
    // The list's item init: registers "sp" and "text".
    static void InitParts(CgListItem* item);
    // The list's item display: the candy sprite named `sprite`, no count.
    static void Show(CgListItem* item, const std::string& sprite);
    // Shows `count` on a counted candy.
    static void ShowCount(CgListItem* item, int count);
};
