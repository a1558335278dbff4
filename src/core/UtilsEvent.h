#pragma once
// Invokes an optional callback (Callback, std::function, function pointer)
// only when it is set: UtilsEvent::Excute(onDone, result);
#include <utility>

class UtilsEvent {
public:
    template <class F, class... A>
    static void Excute(const F& callBack, A&&... args) {
        if (callBack) callBack(std::forward<A>(args)...);
    }
};
