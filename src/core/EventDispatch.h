#pragma once
// Process-wide named events with text keys:
//
//   EventDispatch::AddEvent("REMOVE_WINDOW_EVENT", onRemoved);  // keep `onRemoved` to remove it
//   EventDispatch::Dispatch("REMOVE_WINDOW_EVENT", window);     // any value, as std::any
//   // in the listener: auto* w = UtilsObjectTransform::Tranform<Window*>(param);
//
// Listeners of a key are called in the order they were added, each callback
// identity at most once. Adding, removing or clearing from inside a listener
// is safe; the rule is CallbackList's: a listener added to the key being
// dispatched is called in the same dispatch, a removed one never again, and
// ClearEvents / ClearAllEvents end the dispatch of the cleared keys.
// Main thread only.
#include <any>
#include <cstddef>
#include <string_view>

#include "util/Callback.h"

class EventDispatch {
public:
    using Listener = Callback<const std::any&>;

    // Ignored for an absent listener or an empty key.
    static void AddEvent(std::string_view key, Listener callBack);
    static void RemoveEvent(std::string_view key, const Listener& callBack);
    static void ClearEvents(std::string_view key);
    static void ClearAllEvents();
    // Calls the key's listeners with `parames`; nothing for an unknown key.
    static void Dispatch(std::string_view key, const std::any& parames = {});

    static bool HasEvent(std::string_view key);
    static std::size_t ListenerCount(std::string_view key);
};
