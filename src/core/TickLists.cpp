/*
 * Keeps callback lists by key in two structures: slots_ owns them in walking order, and index_
 * finds the live ones. Removal has two steps, Kill and then Compact, because a running pass walks
 * slots_ by position.
 */
#include "core/TickLists.h"

#include <algorithm>

#include "engine/Log.h"

TickLists::TickLists() = default;
TickLists::~TickLists() = default;

TickLists::Slot* TickLists::Find(const TickKey& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : it->second;
}

TickLists::Slot* TickLists::FindOrCreate(const TickKey& key) {
    if (Slot* s = Find(key)) return s;
    // Slots are allocated one by one because index_ and a running pass hold plain pointers to
    // them, which must survive growth of the vector.
    slots_.push_back(std::make_unique<Slot>());
    Slot* s = slots_.back().get();
    s->key = key;
    index_.emplace(key, s);
    return s;
}

void TickLists::Kill(Slot& slot) {
    slot.alive = false;
    slot.list.Clear();
    // The key leaves the index at once while its dead slot stays in slots_, so adding the key
    // again during a pass builds a new slot at the end.
    index_.erase(slot.key);
    dirty_ = true;
}

void TickLists::Compact() {
    if (!dirty_) return;
    std::erase_if(slots_, [](const std::unique_ptr<Slot>& s) { return !s->alive; });
    dirty_ = false;
}

void TickLists::Init(const TickKey& key) {
    if (key.present()) FindOrCreate(key);
}

bool TickLists::Add(Callback<> callback, const TickKey& key) {
    if (!key.present()) {
        engine::Log::Error("tick dispatcher: key is null");
        return false;
    }
    return FindOrCreate(key)->list.Add(std::move(callback));
}

bool TickLists::Remove(const Callback<>& callback, const TickKey& key) {
    if (!key.present()) return false;
    return FindOrCreate(key)->list.Remove(callback);
}

void TickLists::RemoveAll(const TickKey& key) {
    if (Slot* s = Find(key)) {
        Kill(*s);
        // Inside a pass, the outermost PassScope does this when it closes.
        if (passDepth_ == 0) Compact();
    }
}

void TickLists::Clear() {
    for (auto& s : slots_)
        if (s->alive) Kill(*s);
    if (passDepth_ == 0) Compact();
}

bool TickLists::HasKey(const TickKey& key) const { return Find(key) != nullptr; }

std::size_t TickLists::CallbackCount(const TickKey& key) const {
    Slot* s = Find(key);
    return s ? s->list.Count() : 0;
}
