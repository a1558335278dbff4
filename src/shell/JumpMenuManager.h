#pragma once
// Forwards game shortcuts to a replaceable driver; nothing in the app calls it.
#include <memory>

#include "core/SingerObject.h"

// The driver's JumpMenu does nothing unless a subclass replaces it.
class JumpMenuDriver {
public:
    virtual ~JumpMenuDriver() = default;
    virtual void JumpMenu(int /*type*/, int /*param*/, int /*param2*/) {}
};

class JumpMenuManager : public SingerObject<JumpMenuManager> {
public:
    JumpMenuDriver& driver() {
        if (!_driver) _driver = std::make_unique<JumpMenuDriver>();
        return *_driver;
    }
    void SetDriver(std::unique_ptr<JumpMenuDriver> d) { _driver = std::move(d); }
    void JumpMenu(int type, int param, int param2) { driver().JumpMenu(type, param, param2); }

private:
    std::unique_ptr<JumpMenuDriver> _driver;
};
