#pragma once
// Calls its owner back when every clip of an animator reaches a fraction of
// its length. An animator here is a sprite animation, whose one clip is its
// run through the frames; the events are written into it and come back,
// through a receiver component on the animator's object, to the owner with
// the right owner id.
//
//   auto* ev = go->AddComponent<AnimatorEvent>();
//   ev->SetAnimator(go->GetComponent<toolkit::SpriteAnimation>());
//   ev->OnAniamtorEventExcute = [](int id, const std::string& state) { ... };
//   int id = ev->AddEventAutoEventId(0.5f, "jump");
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/SpriteAnimation.h"
#include "util/Callback.h"

struct AnimatorEventParam {
    static constexpr char split_token = '|';
    int eventId = 0;
    std::string stateName;
    std::string onlyId;

    // onlyId|eventId|stateName, as "3|0|jump".
    std::string ToString() const;
    // An empty record for an empty text or fewer than three parts; an event
    // id that is not a number reads 0.
    static AnimatorEventParam Parse(std::string_view str);
};

class AnimatorEvent : public engine::Component {
public:
    static constexpr const char* kFunction = "DoAniamtorEventExcute";

    AnimatorEvent() { WantHooks(0); }

    Callback<int, const std::string&> OnAniamtorEventExcute;
    static inline int curOnlyId = 0;
    std::string onlyId;
    std::vector<int> eventIds;
    int curEventId = 0;
    std::vector<engine::Handle<toolkit::SpriteAnimation>> acs;  // the clips, each once
    engine::Handle<toolkit::SpriteAnimation> ani;

    void SetAnimator(toolkit::SpriteAnimation* _ani);
    int AddEventAutoEventId(float triggerParcent, const std::string& stateName);
    void AddEvent(int eventId, float triggerParcent, const std::string& stateName);
    void RemoveEvent(int eventId);
    void ClearEvent();

private:
    void Init();
};

// The receiver on the animator's object: routes the clip's events to its owner.
class AniamtorEventExtendsComponent : public engine::Component {
public:
    AniamtorEventExtendsComponent() { WantHooks(0); }
    engine::Handle<AnimatorEvent> owner;

    void SetOwner(AnimatorEvent* _ae) { owner = _ae; }
    void DoAniamtorEventExcute(const std::string& str);
    // Listens to the animation on this object (once).
    void Listen(toolkit::SpriteAnimation* animation);

private:
    bool listening_ = false;
};
