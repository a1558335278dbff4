#pragma once
// An ordered list of callbacks, and the one iteration rule of the app
// framework's dispatchers (tick lists, named events):
//   - a callback appended during a pass is called later in that same pass
//     (the pass re-reads the length before each call);
//   - a callback removed during a pass is never called again, not even later
//     in that pass;
//   - removed entries are freed after the outermost pass, never during one,
//     so a callback may remove itself or others, or clear the list.
// Changes are deferred, not walked on a snapshot. Passes may nest.
// A list holds each callback identity (see Callback.h) at most once.
// A callback that appends a new callback on every call keeps its pass going;
// that is the caller's bug, as in any live walk.
#include <cstddef>
#include <utility>
#include <vector>

#include "util/Callback.h"

template <class... Args>
class CallbackList {
public:
    using Item = Callback<Args...>;

    // False when the callback is absent or an equal one is already listed.
    bool Add(Item callback) {
        if (!callback || Contains(callback)) return false;
        entries_.push_back({std::move(callback), true});
        ++live_;
        return true;
    }

    // False when no equal callback is listed.
    bool Remove(const Item& callback) {
        for (auto& e : entries_) {
            if (e.alive && e.callback.SameAs(callback)) {
                Kill(e);
                CompactIfIdle();
                return true;
            }
        }
        return false;
    }

    void Clear() {
        for (auto& e : entries_)
            if (e.alive) Kill(e);
        CompactIfIdle();
    }

    bool Contains(const Item& callback) const {
        for (const auto& e : entries_)
            if (e.alive && e.callback.SameAs(callback)) return true;
        return false;
    }

    std::size_t Count() const { return live_; }
    bool Empty() const { return live_ == 0; }

    void Invoke(const Args&... args) {
        InvokeWhile([] { return true; }, args...);
    }

    // As Invoke; `keepGoing()` is asked before each call and false ends the pass.
    template <class KeepGoing>
    void InvokeWhile(KeepGoing&& keepGoing, const Args&... args) {
        PassScope scope(*this);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].alive) continue;
            if (!keepGoing()) break;
            // The function object stays put while the vector grows (it lives
            // behind a shared pointer), and nothing is freed during a pass.
            const auto* fn = entries_[i].callback.fn_.get();
            (*fn)(args...);
        }
    }

private:
    struct Entry {
        Item callback;
        bool alive;
    };

    struct PassScope {
        explicit PassScope(CallbackList& l) : list(l) { ++list.passDepth_; }
        ~PassScope() {
            --list.passDepth_;
            list.CompactIfIdle();
        }
        CallbackList& list;
    };

    void Kill(Entry& e) {
        e.alive = false;
        --live_;
        dirty_ = true;
    }

    void CompactIfIdle() {
        if (passDepth_ > 0 || !dirty_) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
        dirty_ = false;
    }

    std::vector<Entry> entries_;
    std::size_t live_ = 0;
    int passDepth_ = 0;
    bool dirty_ = false;
};
