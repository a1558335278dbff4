#pragma once
// Callback lists grouped under owner keys, walked in the order the keys were
// first added: the keyed half of a tick dispatcher.
//
// Iteration rule of a pass (Run), on top of CallbackList's:
//   - a callback appended to a key's list during the pass is called later in
//     the same pass, as long as that key was walked from the start of the pass;
//   - a callback removed during the pass is never called again, even later in
//     the pass; removing a key (RemoveAll, Clear) stops its list at once;
//   - a key added during the pass (also one removed and added again) is first
//     walked on the next pass;
//   - storage is freed after the outermost pass (changes are deferred, never
//     walked on a snapshot), so callbacks may change any key freely.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "util/Callback.h"
#include "util/CallbackList.h"

// An owner key: an object's address or a text. An absent key (nullptr or an
// empty text) is refused. An object key must remove its callbacks before the
// object dies (its address may be reused).
class TickKey {
public:
    TickKey() = default;
    TickKey(std::nullptr_t) {}                                              // NOLINT
    TickKey(const void* object) : object_(object) {}                        // NOLINT
    TickKey(const char* text) : text_(text ? text : "") {}                  // NOLINT
    TickKey(std::string_view text) : text_(text) {}                         // NOLINT
    TickKey(const std::string& text) : text_(text) {}                       // NOLINT

    bool present() const { return object_ || !text_.empty(); }
    friend bool operator==(const TickKey&, const TickKey&) = default;
    std::size_t Hash() const { return std::hash<const void*>{}(object_) ^ std::hash<std::string>{}(text_); }

private:
    const void* object_ = nullptr;  // an object key, or
    std::string text_;              // a text key
};

class TickLists {
public:
    TickLists();
    ~TickLists();
    TickLists(const TickLists&) = delete;
    TickLists& operator=(const TickLists&) = delete;

    // Gives a present key an empty list when it has none.
    void Init(const TickKey& key);
    // Appends unless an equal callback is listed under the key. False for an
    // absent key (logged) or callback, or a duplicate.
    bool Add(Callback<> callback, const TickKey& key);
    // Gives the key a list when it has none, then removes the callback from it.
    bool Remove(const Callback<>& callback, const TickKey& key);
    // Drops the key and its list.
    void RemoveAll(const TickKey& key);
    void Clear();

    bool HasKey(const TickKey& key) const;
    // No key at all (not even one removed during a pass in progress).
    bool Empty() const { return slots_.empty(); }
    std::size_t KeyCount() const { return index_.size(); }
    std::size_t CallbackCount(const TickKey& key) const;

    // One pass over every key's list, in key order; `keepGoing()` is asked
    // before each call and false ends the pass (the host was destroyed).
    template <class KeepGoing>
    void Run(KeepGoing&& keepGoing) {
        PassScope scope(*this);
        const std::size_t keyCount = slots_.size();
        for (std::size_t i = 0; i < keyCount; ++i) {
            Slot* slot = slots_[i].get();
            if (!slot->alive) continue;
            if (!keepGoing()) break;
            slot->list.InvokeWhile(keepGoing);
        }
    }
    void Run() {
        Run([] { return true; });
    }

private:
    struct Slot {
        TickKey key;
        CallbackList<> list;
        bool alive = true;
    };
    struct KeyHash {
        std::size_t operator()(const TickKey& k) const { return k.Hash(); }
    };
    struct PassScope {
        explicit PassScope(TickLists& t) : lists(t) { ++lists.passDepth_; }
        ~PassScope() {
            if (--lists.passDepth_ == 0) lists.Compact();
        }
        TickLists& lists;
    };

    Slot* Find(const TickKey& key) const;
    Slot* FindOrCreate(const TickKey& key);
    void Kill(Slot& slot);
    void Compact();

    std::vector<std::unique_ptr<Slot>> slots_;  // key order; dead slots until Compact
    std::unordered_map<TickKey, Slot*, KeyHash> index_;  // live keys only
    int passDepth_ = 0;
    bool dirty_ = false;
};
