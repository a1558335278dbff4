/*
 * Searches the loaded scenes on every request and keeps no result, so an anchor is found as the
 * scenes stand now, or null without an engine.
 */
#include "ui/widget/CgAnchor.h"

#include "engine/Engine.h"
#include "toolkit/Anchor.h"
#include "engine/RunInstances.h"

CgAnchor& CgAnchor::inst() {
    return engine::RunInstance<CgAnchor>();
}

toolkit::Anchor* CgAnchor::GetAnchor(const std::string& nam) const {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    for (toolkit::Anchor* a : e->world().FindObjectsOfType<toolkit::Anchor>(true))
        if (a->gameObject().name() == nam) return a;
    return nullptr;
}
