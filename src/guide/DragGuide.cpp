/*
 * Ties one game type's drag hint to a stored flag: Show does nothing once the flag is set, and
 * Done hides the hint and sets it.
 */
#include "guide/DragGuide.h"

#include "data/settings/SettingManager.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "guide/UICourseManager.h"

std::string DragGuide::PrefsKey(int gameType) { return SettingManager::PrefsKey("DragGuideDone" + std::to_string(gameType)); }

bool DragGuide::IsDone() const {
    engine::Engine* e = engine::Engine::Current();
    // With no current engine the game counts as not done, so Show still goes ahead.
    return e && e->prefs().GetInt(PrefsKey(gameType_), 0) != 0;
}

void DragGuide::Show(Window* window, toolkit::Widget* piece, engine::GameObject* target) {
    if (IsDone()) return;
    UICourseManager::inst().ShowDrag(window, piece, target, false, "", UICourse::DirType::Right);
}

void DragGuide::Done(Window* window) {
    Hide(window);
    engine::Engine* e = engine::Engine::Current();
    // Writes on the first drop only; later calls just hide the overlay.
    if (e && !IsDone()) e->prefs().SetInt(PrefsKey(gameType_), 1);
}

void DragGuide::Hide(Window* window) { UICourseManager::inst().HideCourse(window, false); }
