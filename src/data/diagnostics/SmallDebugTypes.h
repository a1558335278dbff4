#pragma once
// Small leftovers of the debugging tools.
#include <any>
#include <string>
#include <vector>

#include "engine/Component.h"

// The desktop message-box call: shows nothing and answers 0.
class MyMessegeWarning {
public:
    static int MessageBox(void* Hwnd, const std::string& text, const std::string& Cation, unsigned iType) {
        (void)Hwnd, (void)text, (void)Cation, (void)iType;
        return 0;
    }
};

// A method of a console command: its name, parameter types and instance.
struct ConsoleMethodInfo {
    std::string method;
    std::vector<std::string> parameterTypes;
    std::any instance;
};

// A component without members.
class CgNullComponent : public engine::Component {
public:
    CgNullComponent() { WantHooks(0); }
};
