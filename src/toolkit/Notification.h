#pragma once
// A list of callbacks that a widget raises (click, change, finish). Follows
// the engine's one iteration rule: a callback added while the list is being
// raised first runs the next time; one removed never runs again.
#include <functional>

#include "engine/DispatchList.h"

namespace toolkit {

template <class... Args>
class Notification {
public:
    using Callback = std::function<void(Args...)>;
    using Id = typename engine::DispatchList<Callback>::Id;

    // Appends a callback; the id removes it again.
    Id Add(Callback fn) { return fn ? list_.Add(std::move(fn)) : 0; }
    // Makes `fn` the only callback.
    Id Set(Callback fn) {
        list_.Clear();
        return Add(std::move(fn));
    }
    bool Remove(Id id) { return list_.Remove(id); }
    void Clear() { list_.Clear(); }
    bool Empty() const { return list_.Empty(); }
    std::size_t Size() const { return list_.Size(); }

    void Invoke(Args... args) {
        list_.ForEach([&](Callback& fn) { fn(args...); });
    }

private:
    engine::DispatchList<Callback> list_;
};

}  // namespace toolkit
