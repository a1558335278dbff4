#pragma once
// The one iteration rule of every dispatcher in the engine:
//   - an item added during a pass first runs on the next pass;
//   - an item removed during a pass never runs again, even later in that pass;
//   - storage is compacted after the outermost pass.
// Passes may nest (a callback may trigger another pass of the same list).
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class DispatchList {
public:
    using Id = std::uint64_t;

    Id Add(T item) {
        Id id = nextId_++;
        (passDepth_ > 0 ? pending_ : entries_).push_back({id, std::move(item), true});
        ++live_;
        return id;
    }

    // Removes the first live entry with this id; unknown ids are ignored.
    bool Remove(Id id) {
        for (auto* list : {&entries_, &pending_}) {
            for (auto& e : *list) {
                if (e.id == id && e.alive) {
                    e.alive = false;
                    --live_;
                    dirty_ = true;
                    if (passDepth_ == 0) Compact();
                    return true;
                }
            }
        }
        return false;
    }

    template <class Pred>
    void RemoveIf(Pred pred) {
        for (auto* list : {&entries_, &pending_}) {
            for (auto& e : *list) {
                if (e.alive && pred(e.item)) {
                    e.alive = false;
                    --live_;
                    dirty_ = true;
                }
            }
        }
        if (passDepth_ == 0) Compact();
    }

    void Clear() {
        RemoveIf([](const T&) { return true; });
    }

    // Calls fn(item) for every entry alive at the start of the pass and still
    // alive when its turn comes.
    template <class Fn>
    void ForEach(Fn&& fn) {
        ++passDepth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Index access: entries_ never grows during a pass (adds go to pending_).
            if (entries_[i].alive) fn(entries_[i].item);
        }
        if (--passDepth_ == 0) Compact();
    }

    std::size_t Size() const { return live_; }
    bool Empty() const { return live_ == 0; }

    template <class Pred>
    bool Any(Pred pred) const {
        for (auto* list : {&entries_, &pending_})
            for (auto& e : *list)
                if (e.alive && pred(e.item)) return true;
        return false;
    }

private:
    struct Entry {
        Id id;
        T item;
        bool alive;
    };

    void Compact() {
        if (dirty_) {
            std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
            std::erase_if(pending_, [](const Entry& e) { return !e.alive; });
            dirty_ = false;
        }
        if (!pending_.empty()) {
            for (auto& e : pending_) entries_.push_back(std::move(e));
            pending_.clear();
        }
    }

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    Id nextId_ = 1;
    int passDepth_ = 0;
    std::size_t live_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
