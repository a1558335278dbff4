/*
 * Asks the engine's input for key states and translates between key codes, names and game keys by
 * walking fixed tables. A code table and its name table are matched by index, so an entry added to
 * one needs its partner at the same place in the other. Table order is also priority: when several
 * keys qualify, the single-key queries return the first one found.
 */
#include "input/UtilsKey.h"

#include <cctype>

#include "engine/Input.h"

namespace {
using engine::Input;
using engine::KeyCode;

bool Down(int code) { return Input::GetKeyDown(static_cast<KeyCode>(code)); }
bool Up(int code) { return Input::GetKeyUp(static_cast<KeyCode>(code)); }
bool Held(int code) { return Input::GetKey(static_cast<KeyCode>(code)); }

struct Arrow {
    KeyCode key;
    const char* name;
};
// Arrows share the names of the movement letters, so callers can treat LeftArrow and A alike.
constexpr Arrow kArrows[] = {{KeyCode::LeftArrow, "A"}, {KeyCode::RightArrow, "D"}, {KeyCode::UpArrow, "W"},
                             {KeyCode::DownArrow, "S"}};

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The equal sizes checked above keep b[i] in range. The casts matter because std::tolower is
    // undefined for negative char values.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// The name of the first key that `test` accepts, "" for none.
template <class Test>
std::string FirstKey(Test test, bool arrowsAsLetters) {
    // Letters come first, so with J and F1 pressed in the same frame the answer is "J".
    for (std::size_t i = 0; i < UtilsKey::CHAR_KEYS.size(); ++i)
        if (test(UtilsKey::CHAR_KEYS[i])) return UtilsKey::CHAR_KEY_STRING[i];
    if (test(static_cast<int>(KeyCode::Space))) return " ";
    // Without this step the arrows are still found in ELSE_KEYS, under names such as "LeftArrow".
    if (arrowsAsLetters)
        for (const Arrow& a : kArrows)
            if (test(static_cast<int>(a.key))) return a.name;
    for (std::size_t i = 0; i < UtilsKey::ELSE_KEYS.size(); ++i)
        if (test(UtilsKey::ELSE_KEYS[i])) return UtilsKey::ELSE_KEY_STRING[i];
    return {};
}
}  // namespace

// Entry i belongs to CHAR_KEY_STRING[i]: 97 is "A" and 122 is "Z".
const std::array<int, 26> UtilsKey::CHAR_KEYS = {97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108, 109,
                                                 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122};
const std::array<const char*, 26> UtilsKey::CHAR_KEY_STRING = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                               "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                               "S", "T", "U", "V", "W", "X", "Y", "Z"};
const std::array<int, 10> UtilsKey::NUM_KEYS = {48, 49, 50, 51, 52, 53, 54, 55, 56, 57};
// Entry i belongs to ELSE_KEY_STRING[i]: index 10 pairs 282 with "F1", index 25 pairs 279 with
// "End".
const std::array<int, 42> UtilsKey::ELSE_KEYS = {48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  282, 283, 284, 285,
                                                 286, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 279, 27,  127,
                                                 9,   32,  308, 307, 304, 303, 306, 305, 310, 309, 274, 273, 276, 275};
const std::array<const char*, 42> UtilsKey::ELSE_KEY_STRING = {
    "0",         "1",         "2",          "3",           "4",           "5",            "6",
    "7",         "8",         "9",          "F1",          "F2",          "F3",           "F4",
    "F5",        "F6",        "F7",         "F8",          "F9",          "F10",          "F11",
    "F12",       "F13",       "F14",        "F15",         "End",         "Escape",       "Delete",
    "Tab",       "Space",     "LeftAlt",    "RightAlt",    "LeftShift",   "RightShift",   "LeftControl",
    "RightControl", "LeftCommand", "RightCommand", "DownArrow", "UpArrow", "LeftArrow", "RightArrow"};

std::string UtilsKey::getKeyDownCode(bool dirArrowToADSW) {
    return FirstKey(Down, dirArrowToADSW);
}

std::string UtilsKey::getKeyUpCode() { return FirstKey(Up, true); }

// Names are joined without a separator: A and D held together give "AD", and A with the left arrow
// gives "AA".
std::string UtilsKey::getKeysCode() {
    std::string out;
    for (std::size_t i = 0; i < CHAR_KEYS.size(); ++i)
        if (Held(CHAR_KEYS[i])) out += CHAR_KEY_STRING[i];
    if (Held(static_cast<int>(KeyCode::Space))) out += " ";
    for (const Arrow& a : kArrows)
        if (Held(static_cast<int>(a.key))) out += a.name;
    // These keys are tested for the press and not for being held, so they appear in the text for
    // the press frame alone.
    for (std::size_t i = 0; i < ELSE_KEYS.size(); ++i)
        if (Down(ELSE_KEYS[i])) out += ELSE_KEY_STRING[i];
    return out;
}

// The match is exact, unlike KeyCodeToCg: "J" gives 106 but "j" gives 0, and space is known as
// "Space", not " ".
int UtilsKey::stringToKeyCode(std::string_view s) {
    for (std::size_t i = 0; i < CHAR_KEY_STRING.size(); ++i)
        if (s == CHAR_KEY_STRING[i]) return CHAR_KEYS[i];
    for (std::size_t i = 0; i < ELSE_KEY_STRING.size(); ++i)
        if (s == ELSE_KEY_STRING[i]) return ELSE_KEYS[i];
    return 0;
}

CgKeyCode UtilsKey::KeyCodeToCg(std::string_view name) {
    struct Map {
        const char* name;
        CgKeyCode key;
    };
    static constexpr Map kMap[] = {{"A", CgKeyCode::Dir},     {"D", CgKeyCode::Dir},    {"S", CgKeyCode::Dir},
                                   {"W", CgKeyCode::Dir},     {"J", CgKeyCode::Attack}, {"K", CgKeyCode::Roll},
                                   {"L", CgKeyCode::Skill1},  {"U", CgKeyCode::Skill2}, {"I", CgKeyCode::Skill3},
                                   {"O", CgKeyCode::Skill4}};
    for (const Map& m : kMap)
        if (SameNoCase(name, m.name)) return m.key;
    return CgKeyCode::None;
}

// Goes through the letter's name so that the game-key mapping lives in one table. 106 is index 9,
// "J", hence Attack; arrow codes are not letters and give None.
CgKeyCode UtilsKey::KeyCodeToCg(int keyCode) {
    for (std::size_t i = 0; i < CHAR_KEYS.size(); ++i)
        if (CHAR_KEYS[i] == keyCode) return KeyCodeToCg(std::string_view(CHAR_KEY_STRING[i]));
    return CgKeyCode::None;
}

// Time is counted in calls, so it expects one call a frame. With a total of 90, the first 89 calls
// return UnCompelected and the 90th returns the text, which is empty if nothing was pressed.
// isStart stays set, so the next call begins a new recording.
std::string UtilsKey::UpdataCompenerKey() {
    if (!isStart) return UnCompelected;
    compener += getKeyDownCode(true);
    if (++compenerTimer < compenerTimerToltal) return UnCompelected;
    std::string done = compener;
    compener.clear();
    compenerTimer = 0;
    return done;
}
