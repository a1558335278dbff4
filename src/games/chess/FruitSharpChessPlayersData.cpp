/*
 * Keeps both picture numbers in memory and writes a change to the preferences at once when there
 * is a store. Load, SetIcon and ChangeIcons each leave the two numbers different, and listeners
 * hear of a change only after it is stored.
 */
#include "games/chess/FruitSharpChessPlayersData.h"

#include "data/diagnostics/UtilsApplication.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"

namespace {

// Asked once, at construction: an object made while no engine runs keeps a null store and never
// saves.
engine::PrefsStore* RunningPrefs() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->prefs() : nullptr;
}

}  // namespace

std::string FruitSharpChessPlayersData::Icon1Key() { return std::string(UtilsApplication::productName) + kIcon1Suffix; }
std::string FruitSharpChessPlayersData::Icon2Key() { return std::string(UtilsApplication::productName) + kIcon2Suffix; }

FruitSharpChessPlayersData::FruitSharpChessPlayersData(int count)
    : FruitSharpChessPlayersData(count, RunningPrefs()) {}

FruitSharpChessPlayersData::FruitSharpChessPlayersData(int count, engine::PrefsStore* prefs) : prefs_(prefs) {
    for (int i = 1; i <= count; ++i) allIcons.push_back(i);
    Load();
}

bool FruitSharpChessPlayersData::IsPicture(int picture) const {
    return picture >= 1 && picture <= static_cast<int>(allIcons.size());
}

void FruitSharpChessPlayersData::Load() {
    if (!prefs_) return;
    const int p1 = prefs_->GetInt(Icon1Key(), 1);
    const int p2 = prefs_->GetInt(Icon2Key(), 2);
    // A picture that no longer exists (or both players on one) would show
    // nothing or make the pieces indistinguishable: start from the defaults.
    if (!IsPicture(p1) || !IsPicture(p2) || p1 == p2) {
        engine::Log::Warning("stored chess pictures " + std::to_string(p1) + "," + std::to_string(p2) +
                             " are not valid; using 1 and 2");
        // Only memory is corrected; the stored values stay until the next save. With 20 pictures,
        // a stored 7 and 21 gives 1 and 2.
        p1Tex = 1;
        p2Tex = 2;
        return;
    }
    p1Tex = p1;
    p2Tex = p2;
}

void FruitSharpChessPlayersData::Save(const std::string& key, int value) {
    if (prefs_) prefs_->SetInt(key, value);
}

const std::vector<int>& FruitSharpChessPlayersData::GetCanSelectedIcon(int playerId) {
    const int other = playerId == 2 ? p1Tex : p2Tex;
    // The returned list is reused, so the next call for either player overwrites it.
    temp.clear();
    for (int icon : allIcons)
        if (icon != other) temp.push_back(icon);
    return temp;
}

void FruitSharpChessPlayersData::SetIcon(int playerId, int picture) {
    if (IsPicture(picture)) {
        // Any id other than 1 is treated as player 2.
        if (playerId == 1) {
            if (picture != p2Tex) {
                p1Tex = picture;
                Save(Icon1Key(), p1Tex);
            }
        } else if (picture != p1Tex) {
            p2Tex = picture;
            Save(Icon2Key(), p2Tex);
        }
    }
    OnChangeIcon.Invoke(playerId);
}

void FruitSharpChessPlayersData::ChangeIcons() {
    // Swapping two different valid pictures needs no check: 3 and 7 become 7 and 3.
    std::swap(p1Tex, p2Tex);
    Save(Icon1Key(), p1Tex);
    Save(Icon2Key(), p2Tex);
    OnChangeIcon.Invoke(0);
}
