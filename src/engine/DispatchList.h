#pragma once
// The one iteration rule of every dispatcher in the engine and above:
//   - an item added during a pass first runs on the next pass;
//   - an item removed during a pass never runs again, even later in that pass;
//   - storage is compacted after the outermost pass.
// Passes may nest (a callback may trigger another pass of the same list).
//
// The one exception is the SamePass policy, for callback lists whose callers
// need it (the tick dispatcher): an item added during a pass runs later in
// that same pass. The list may then grow while an item is being called, so
// the item reference passed to the callback is good only until it calls out:
// take what the call needs first (CallbackList takes its function pointer).
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

enum class DispatchPolicy { NextPass, SamePass };

template <class T, DispatchPolicy Policy = DispatchPolicy::NextPass>
class DispatchList {
public:
    using Id = std::uint64_t;

    Id Add(T item) {
        Id id = nextId_++;
        const bool defer = Policy == DispatchPolicy::NextPass && passDepth_ > 0;
        (defer ? pending_ : entries_).push_back({std::move(item), id << 1 | 1});
        ++live_;
        return id;
    }

    // Removes the live entry with this id; unknown ids are ignored.
    bool Remove(Id id) {
        return RemoveFirst([id](const Entry& e) { return e.id() == id; });
    }

    // Removes the first live entry whose item matches.
    template <class Pred>
    bool RemoveFirstIf(Pred pred) {
        return RemoveFirst([&pred](const Entry& e) { return pred(e.item); });
    }

    template <class Pred>
    void RemoveIf(Pred pred) {
        for (auto* list : Lists())
            for (auto& e : *list)
                if (e.alive() && pred(e.item)) Kill(e);
        if (passDepth_ == 0) Compact();
    }

    void Clear() {
        RemoveIf([](const T&) { return true; });
    }

    // Calls fn(item) for every entry alive when its turn comes: those alive at
    // the start of the pass (NextPass), or also those added meanwhile (SamePass).
    template <class Fn>
    void ForEach(Fn&& fn) {
        ForEachWhile([] { return true; }, std::forward<Fn>(fn));
    }

    // As ForEach; `keepGoing()` is asked before each call and false ends the pass.
    template <class KeepGoing, class Fn>
    void ForEachWhile(KeepGoing&& keepGoing, Fn&& fn) {
        ++passDepth_;
        struct Exit {
            DispatchList& list;
            ~Exit() {
                if (--list.passDepth_ == 0) list.Compact();
            }
        } exit{*this};
        if constexpr (Policy == DispatchPolicy::NextPass) {
            // entries_ never grows during a pass (adds go to pending_).
            const std::size_t count = entries_.size();
            for (std::size_t i = 0; i < count; ++i) {
                if (!entries_[i].alive()) continue;
                if (!keepGoing()) break;
                fn(entries_[i].item);
            }
        } else {
            // The length is read again before each call.
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                if (!entries_[i].alive()) continue;
                if (!keepGoing()) break;
                fn(entries_[i].item);
            }
        }
    }

    // Orders the entries (stable); between passes only, false during one.
    template <class Less>
    bool Sort(Less less) {
        if (passDepth_ > 0) return false;
        Compact();
        std::stable_sort(entries_.begin(), entries_.end(),
                         [&less](const Entry& a, const Entry& b) { return less(a.item, b.item); });
        return true;
    }

    std::size_t Size() const { return live_; }
    bool Empty() const { return live_ == 0; }

    template <class Pred>
    bool Any(Pred pred) const {
        for (auto* list : Lists())
            for (auto& e : *list)
                if (e.alive() && pred(e.item)) return true;
        return false;
    }

private:
    struct Entry {
        T item;
        Id key;  // id << 1 | alive: one word, so a pass walks less memory
        Id id() const { return key >> 1; }
        bool alive() const { return key & 1; }
    };
    using Storage = std::vector<Entry>;

    std::array<Storage*, 2> Lists() { return {&entries_, &pending_}; }
    std::array<const Storage*, 2> Lists() const { return {&entries_, &pending_}; }

    template <class Match>
    bool RemoveFirst(Match match) {
        for (auto* list : Lists()) {
            for (auto& e : *list) {
                if (e.alive() && match(e)) {
                    Kill(e);
                    if (passDepth_ == 0) Compact();
                    return true;
                }
            }
        }
        return false;
    }

    void Kill(Entry& e) {
        e.key &= ~Id{1};
        --live_;
        dirty_ = true;
    }

    void Compact() {
        if (dirty_) {
            std::erase_if(entries_, [](const Entry& e) { return !e.alive(); });
            std::erase_if(pending_, [](const Entry& e) { return !e.alive(); });
            dirty_ = false;
        }
        if (!pending_.empty()) {
            for (auto& e : pending_) entries_.push_back(std::move(e));
            pending_.clear();
        }
    }

    Storage entries_;
    Storage pending_;  // NextPass: added during a pass
    Id nextId_ = 1;
    int passDepth_ = 0;
    std::size_t live_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
