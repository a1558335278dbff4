/*
 * Keeps the one replaceable driver in a function-local static; a reference from driver() is valid
 * only until SetDriver replaces the object.
 */
#include "data/table/TableExtends.h"

std::unique_ptr<TableExtendsDriver>& TableExtends::Slot() {
    static std::unique_ptr<TableExtendsDriver> slot;
    return slot;
}

TableExtendsDriver& TableExtends::driver() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<TableExtendsDriver>();
    return *slot;
}

void TableExtends::SetDriver(std::unique_ptr<TableExtendsDriver> replacement) { Slot() = std::move(replacement); }
