#include "ui/widget/CgAnchor.h"

#include "engine/Engine.h"
#include "toolkit/Anchor.h"

CgAnchor& CgAnchor::inst() {
    static CgAnchor instance;
    return instance;
}

toolkit::Anchor* CgAnchor::GetAnchor(const std::string& nam) const {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    for (toolkit::Anchor* a : e->world().FindObjectsOfType<toolkit::Anchor>(true))
        if (a->gameObject().name() == nam) return a;
    return nullptr;
}
