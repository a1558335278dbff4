#pragma once
// An ordered list of callbacks, and the one iteration rule of the app
// framework's dispatchers (tick lists, named events):
//   - a callback appended during a pass is called later in that same pass
//     (the pass re-reads the length before each call);
//   - a callback removed during a pass is never called again, not even later
//     in that pass;
//   - removed entries are freed after the outermost pass, never during one,
//     so a callback may remove itself or others, or clear the list.
// This is DispatchList's same-pass policy (engine/DispatchList.h): changes
// are deferred, not walked on a snapshot. Passes may nest.
// A list holds each callback identity (see Callback.h) at most once.
// A callback that appends a new callback on every call keeps its pass going;
// that is the caller's bug, as in any live walk.
#include <cstddef>
#include <utility>

#include "engine/DispatchList.h"
#include "util/Callback.h"

template <class... Args>
class CallbackList {
public:
    using Item = Callback<Args...>;

    // False when the callback is absent or an equal one is already listed.
    bool Add(Item callback) {
        if (!callback || Contains(callback)) return false;
        list_.Add(std::move(callback));
        return true;
    }

    // False when no equal callback is listed.
    bool Remove(const Item& callback) {
        return list_.RemoveFirstIf([&](const Item& c) { return c.SameAs(callback); });
    }

    void Clear() { list_.Clear(); }

    bool Contains(const Item& callback) const {
        return list_.Any([&](const Item& c) { return c.SameAs(callback); });
    }

    std::size_t Count() const { return list_.Size(); }
    bool Empty() const { return list_.Empty(); }

    void Invoke(const Args&... args) {
        InvokeWhile([] { return true; }, args...);
    }

    // As Invoke; `keepGoing()` is asked before each call and false ends the pass.
    template <class KeepGoing>
    void InvokeWhile(KeepGoing&& keepGoing, const Args&... args) {
        list_.ForEachWhile(std::forward<KeepGoing>(keepGoing), [&](const Item& c) {
            // The function object stays put behind its shared pointer while
            // the list grows; the entry `c` may not.
            const auto* fn = c.fn_.get();
            (*fn)(args...);
        });
    }

private:
    engine::DispatchList<Item, engine::DispatchPolicy::SamePass> list_;
};
