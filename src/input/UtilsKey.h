#pragma once
// Key names and engine key codes: the keys pressed, released or held this
// frame by name, names to codes, and keys to game keys.
//   UtilsKey::getKeyDownCode();          // "J" when J went down this frame, "" for none
//   UtilsKey::KeyCodeToCg("j");          // CgKeyCode::Attack
#include <array>
#include <string>
#include <string_view>

#include "input/CgKeyCode.h"

class UtilsKey {
public:
    static const std::array<int, 26> CHAR_KEYS;
    static const std::array<const char*, 26> CHAR_KEY_STRING;
    static const std::array<int, 10> NUM_KEYS;
    static const std::array<int, 42> ELSE_KEYS;
    static const std::array<const char*, 42> ELSE_KEY_STRING;

    // A key pressed this frame: the first of "A" to "Z", then space as " ",
    // then (with `dirArrowToADSW`) the arrows as "A", "D", "W", "S", then the
    // first of ELSE_KEYS by its name; "" for none.
    static std::string getKeyDownCode(bool dirArrowToADSW = true);
    // The same for keys released this frame, arrows always as letters.
    static std::string getKeyUpCode();
    // Every held key by name in table order (arrows as letters), then every
    // ELSE_KEYS key pressed this frame.
    static std::string getKeysCode();
    // The code of a name of CHAR_KEY_STRING, else of ELSE_KEY_STRING, else 0.
    static int stringToKeyCode(std::string_view s);

    // A, D, S, W -> Dir; J Attack; K Roll; L Skill1; U Skill2; I Skill3; O Skill4.
    static CgKeyCode KeyCodeToCg(int keyCode);
    static CgKeyCode KeyCodeToCg(std::string_view name);  // case-insensitive

    // --- the combo recorder (nothing in the app uses it) ---
    // Collects the names of keys pressed while started; after
    // compenerTimerToltal frames returns them and starts over, otherwise
    // returns UnCompelected.
    static inline std::string compener;
    static inline int compenerTimer = 0;
    static inline int compenerTimerToltal = 90;
    static inline bool isStart = false;
    static constexpr const char* UnCompelected = "uncompelected-";
    static std::string UpdataCompenerKey();
};
