#pragma once
// A component that only hosts routines (see ThreadAsyncManager).
#include "engine/Component.h"

class ThreadAsyncMono : public engine::Component {
public:
    ThreadAsyncMono() { WantHooks(0); }
};
