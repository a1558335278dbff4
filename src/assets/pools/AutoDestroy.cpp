/*
 * Counts down a delay for each registered object and destroys it when the time runs out. An entry
 * is spread over three lists that share an index, so entries are added and removed in all of them
 * together. FixedUpdate takes an expired entry out first, then runs its action and destroys the
 * object.
 */
#include "assets/pools/AutoDestroy.h"

#include "assets/AssetManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

// Asks for the fixed-step hook, which drives the countdown.
AutoDestroy::AutoDestroy() { WantHooks(kFixedUpdate); }

void AutoDestroy::Awake() {
    inst_ = this;
    gameObject().DontDestroyOnLoad();
}

int AutoDestroy::IndexOf(const engine::GameObject* go) const {
    for (std::size_t i = 0; i < list_auto_destroy_object.size(); ++i)
        if (list_auto_destroy_object[i].Get() == go) return static_cast<int>(i);
    return -1;
}

void AutoDestroy::RemoveAt(std::size_t i) {
    const auto at = static_cast<std::ptrdiff_t>(i);
    list_auto_destroy_object.erase(list_auto_destroy_object.begin() + at);
    list_cutdown_time.erase(list_cutdown_time.begin() + at);
    list_completed_event.erase(list_completed_event.begin() + at);
}

bool AutoDestroy::AddObject(engine::GameObject* go, float time, Completed completeEvent) {
    if (!engine::IsLive(go)) return false;
    // An object has at most one entry, so adding it again restarts the countdown with the new time
    // and action.
    if (int i = IndexOf(go); i >= 0) {
        list_cutdown_time[static_cast<std::size_t>(i)] = time;
        list_completed_event[static_cast<std::size_t>(i)] = std::move(completeEvent);
        return false;
    }
    list_auto_destroy_object.emplace_back(go);
    list_cutdown_time.push_back(time);
    list_completed_event.push_back(std::move(completeEvent));
    return true;
}

bool AutoDestroy::RemoveObject(engine::GameObject* go) {
    // Null is turned away before the search, because the handle of a destroyed object also gives
    // null and would match it.
    const int i = go ? IndexOf(go) : -1;
    if (i < 0) return false;
    RemoveAt(static_cast<std::size_t>(i));
    return true;
}

void AutoDestroy::Clear() {
    list_auto_destroy_object.clear();
    list_cutdown_time.clear();
    list_completed_event.clear();
}

void AutoDestroy::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    // Last to first, so removing an entry leaves the ones still to visit in place.
    for (std::size_t i = list_cutdown_time.size(); i-- > 0;) {
        if (i >= list_cutdown_time.size()) continue;  // an action removed entries
        list_cutdown_time[i] -= step;
        // With a step of 0.02, a delay of 0.05 leaves 0.03, then 0.01, and expires on the third
        // step. A delay of zero or less expires on the next step.
        if (list_cutdown_time[i] > 0) continue;
        engine::GameObject* go = list_auto_destroy_object[i].Get();
        // The action is moved out and the entry removed before the call, so the action may change
        // the lists, even add the same object again.
        Completed done = std::move(list_completed_event[i]);
        RemoveAt(i);
        // The action is skipped when the object was destroyed during the countdown.
        if (go && done) done(go);
        AssetManager::Destroy(go);
    }
}
