#pragma once
// The two players' pieces: a fruit picture each (1 to count), never the
// same one, kept in the preferences store across games and runs.
//
//   FruitSharpChessPlayersData players(20);      // reads the stored choice
//   players.SetIcon(1, 7);                       // stored at once
//   players.GetCanSelectedIcon(1);               // the 19 others than player 2's
#include <string>
#include <vector>

#include "util/CallbackList.h"

namespace engine {
class PrefsStore;
}

class FruitSharpChessPlayersData {
public:
    // Product name + these suffixes are the preference keys.
    static constexpr const char* kIcon1Suffix = "_chessIcon1";
    static constexpr const char* kIcon2Suffix = "_chessIcon2";
    static std::string Icon1Key();
    static std::string Icon2Key();

    // Reads the running engine's store (memory only without an engine).
    explicit FruitSharpChessPlayersData(int count);
    // Reads and writes `prefs`, which must outlive this object (tests).
    FruitSharpChessPlayersData(int count, engine::PrefsStore* prefs);

    CallbackList<int> OnChangeIcon;  // 1 or 2: that player; 0: both
    int p1Tex = 1;
    int p2Tex = 2;
    std::vector<int> allIcons;

    // Every picture but the other player's, ascending.
    const std::vector<int>& GetCanSelectedIcon(int playerId);
    int GetPlayerIcon(int playerId) const { return playerId == 1 ? p1Tex : p2Tex; }
    // Refused (nothing stored) when the picture is the other player's or
    // not one of allIcons; OnChangeIcon is raised either way.
    void SetIcon(int playerId, int picture);
    void ChangeIcons();

private:
    void Load();
    void Save(const std::string& key, int value);
    bool IsPicture(int picture) const;

    engine::PrefsStore* prefs_ = nullptr;
    std::vector<int> temp;
};
