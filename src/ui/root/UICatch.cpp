/*
 * Changes the count only while AllUIManager::IsCatchInput is set, reading that switch afresh on
 * each call.
 */
#include "ui/root/UICatch.h"

#include "ui/root/AllUIManager.h"

bool UICatch::IsCatchInput() const { return AllUIManager::IsCatchInput; }

void UICatch::AddCatchCount() {
    if (IsCatchInput()) ++catchCount;
}

void UICatch::RemoveCatchCount() {
    if (IsCatchInput()) --catchCount;
}
