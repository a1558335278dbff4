#pragma once
// Counts the masks that block game-level input while input catching is on
// (AllUIManager::Init). The application root's IsCannotControl reads it.
#include "core/SingerObject.h"

class UICatch : public SingerObject<UICatch> {
public:
    int catchCount = 0;

    void Init() { catchCount = 0; }
    bool IsCatchInput() const;
    // Only while catching is on.
    void AddCatchCount();
    void RemoveCatchCount();
    // True when catching is off or no mask is out.
    bool IsCanInput() const { return !IsCatchInput() || catchCount <= 0; }
};
