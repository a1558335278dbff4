/*
 * Places timed events in a sprite animation's event list and hands them back to the AnimatorEvent
 * that placed them. SetAnimator has to come before AddEvent, because Init builds the clip list and
 * the owner id that each event text carries. When the animation raises an event, the receiver
 * component parses its text, compares the owner id and calls the owner's callback.
 */
#include "motion/AnimatorEvent.h"

#include <algorithm>
#include <charconv>

#include "engine/GameObject.h"
#include "engine/Log.h"

std::string AnimatorEventParam::ToString() const {
    return onlyId + split_token + std::to_string(eventId) + split_token + stateName;
}

AnimatorEventParam AnimatorEventParam::Parse(std::string_view str) {
    AnimatorEventParam p;
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t bar = str.find(split_token, start);
        parts.push_back(str.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    if (str.empty() || parts.size() < 3) return p;
    p.onlyId = std::string(parts[0]);
    int id = 0;
    auto r = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), id);
    // The whole part must be a number: "12" reads 12, while "12a", an empty part or a value too
    // large for int reads 0.
    p.eventId = (r.ec == std::errc() && r.ptr == parts[1].data() + parts[1].size()) ? id : 0;
    p.stateName = std::string(parts[2]);
    return p;
}

void AnimatorEvent::SetAnimator(toolkit::SpriteAnimation* _ani) {
    ani = _ani;
    // A null animator is only stored, since Init dereferences the handle.
    if (_ani) Init();
}

void AnimatorEvent::Init() {
    // Clearing comes first, while acs still holds the previous animator's clips; after acs is
    // rebuilt below they could no longer be reached from here.
    ClearEvent();
    curEventId = 0;
    onlyId = std::to_string(curOnlyId++);
    toolkit::SpriteAnimation* a = ani.Get();
    engine::GameObject& host = a->gameObject();
    auto* receiver = host.GetComponent<AniamtorEventExtendsComponent>();
    if (!receiver) {
        receiver = host.AddComponent<AniamtorEventExtendsComponent>();
        receiver->SetOwner(this);
    }
    receiver->Listen(a);
    eventIds.clear();
    acs.clear();
    // A sprite animation without frames has no clip.
    if (!a->frames().empty()) acs.emplace_back(a);
}

int AnimatorEvent::AddEventAutoEventId(float triggerParcent, const std::string& stateName) {
    // curEventId is only a first guess. Adding id 1 and then id 0 by hand leaves it at 1, which is
    // taken, so the loop moves on to 2.
    int id = curEventId;
    while (std::find(eventIds.begin(), eventIds.end(), id) != eventIds.end()) ++id;
    AddEvent(id, triggerParcent, stateName);
    return id;
}

void AnimatorEvent::AddEvent(int eventId, float triggerParcent, const std::string& stateName) {
    if (std::find(eventIds.begin(), eventIds.end(), eventId) != eventIds.end()) {
        engine::Log::Error("已存在事件ID，id=" + std::to_string(eventId));
        return;
    }
    curEventId = eventId + 1;
    eventIds.push_back(eventId);
    const AnimatorEventParam param{eventId, stateName, onlyId};
    // The fraction becomes a time in the clip: 0.5 of a 2 second clip is stored as 1 second.
    for (auto& h : acs)
        if (toolkit::SpriteAnimation* clip = h.Get())
            clip->events.push_back({clip->length() * triggerParcent, kFunction, param.ToString()});
}

void AnimatorEvent::RemoveEvent(int eventId) {
    auto it = std::find(eventIds.begin(), eventIds.end(), eventId);
    if (it == eventIds.end()) return;
    for (auto& h : acs)
        if (toolkit::SpriteAnimation* clip = h.Get())
            std::erase_if(clip->events, [eventId](const toolkit::AnimationEvent& ev) {
                return AnimatorEventParam::Parse(ev.stringParameter).eventId == eventId;
            });
    eventIds.erase(it);
}

void AnimatorEvent::ClearEvent() {
    for (auto& h : acs)
        if (toolkit::SpriteAnimation* clip = h.Get()) clip->events.clear();
    eventIds.clear();
}

void AniamtorEventExtendsComponent::Listen(toolkit::SpriteAnimation* animation) {
    if (listening_ || !animation) return;
    listening_ = true;
    // The listener keeps a handle instead of a bare this, and tests it at each event before
    // calling the receiver.
    engine::Handle<AniamtorEventExtendsComponent> self(this);
    animation->onEvent.Add([self](const toolkit::AnimationEvent& ev) {
        if (self && ev.functionName == AnimatorEvent::kFunction) self->DoAniamtorEventExcute(ev.stringParameter);
    });
}

void AniamtorEventExtendsComponent::DoAniamtorEventExcute(const std::string& str) {
    AnimatorEvent* o = owner.Get();
    if (!o || !o->OnAniamtorEventExcute) return;
    AnimatorEventParam p = AnimatorEventParam::Parse(str);
    // A text that failed to parse has an empty onlyId, which cannot equal the number Init
    // assigned, so it is dropped here too.
    if (p.onlyId == o->onlyId) o->OnAniamtorEventExcute(p.eventId, p.stateName);
}
