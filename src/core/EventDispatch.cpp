/*
 * Keeps one process-wide map from text key to listener list and routes every operation through it.
 * AddEvent creates a key's list on demand, and Dispatch takes a share of that list before invoking
 * it. Clearing therefore has to empty the list as well as drop it from the map.
 */
#include "core/EventDispatch.h"

#include <map>
#include <memory>
#include <string>

#include "util/CallbackList.h"

namespace {

using List = CallbackList<const std::any&>;

// The one event map. Lists are shared so that a dispatch in progress keeps
// its list alive when a listener clears the key.
std::map<std::string, std::shared_ptr<List>, std::less<>>& Events() {
    // Built on first use, so listeners can be added even during static initialisation. The
    // transparent comparator lets find take a string_view without building a string.
    static std::map<std::string, std::shared_ptr<List>, std::less<>> events;
    return events;
}

std::shared_ptr<List> Find(std::string_view key) {
    auto& events = Events();
    auto it = events.find(key);
    return it == events.end() ? nullptr : it->second;
}

}  // namespace

void EventDispatch::AddEvent(std::string_view key, Listener callBack) {
    if (key.empty() || !callBack) return;
    auto& list = Events()[std::string(key)];
    if (!list) list = std::make_shared<List>();
    list->Add(std::move(callBack));
}

void EventDispatch::RemoveEvent(std::string_view key, const Listener& callBack) {
    if (key.empty() || !callBack) return;
    // The key stays in the map after its last listener is removed: HasEvent is then still true
    // while ListenerCount is 0.
    if (auto list = Find(key)) list->Remove(callBack);
}

void EventDispatch::ClearEvents(std::string_view key) {
    auto& events = Events();
    auto it = events.find(key);
    if (key.empty() || it == events.end()) return;
    // Emptied before the erase: a running dispatch shares the list and would otherwise go on
    // calling its remaining listeners. A listener added afterwards goes into a new list, which
    // that dispatch does not see.
    it->second->Clear();
    events.erase(it);
}

void EventDispatch::ClearAllEvents() {
    auto& events = Events();
    for (auto& [key, list] : events) list->Clear();
    events.clear();
}

void EventDispatch::Dispatch(std::string_view key, const std::any& parames) {
    if (key.empty()) return;
    if (auto list = Find(key)) list->Invoke(parames);
}

bool EventDispatch::HasEvent(std::string_view key) { return Find(key) != nullptr; }

std::size_t EventDispatch::ListenerCount(std::string_view key) {
    auto list = Find(key);
    return list ? list->Count() : 0;
}
