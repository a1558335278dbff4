/*
 * Finds or adds the listener on a live object; gives nullptr for others.
 */
#include "toolkit/EventListener.h"

#include "engine/GameObject.h"

namespace toolkit {

EventListener* EventListener::Get(engine::GameObject* go) {
    if (!engine::IsLive(go)) return nullptr;
    return go->GetOrAddComponent<EventListener>();
}

}  // namespace toolkit
