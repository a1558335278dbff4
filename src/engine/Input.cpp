/*
 * Turns SDL events into per-frame keyboard and pointer state, and translates key codes between
 * SDL, the engine and script names. Events enter through HandleEvent, which passes keys to
 * InjectKey and mouse or finger presses to PointerDown and PointerUp, where the down and up edges
 * are set. BeginFrame has to run before a frame's events, since it wipes those edges while held
 * state carries over. The Push functions work from the other end, queueing SDL events for
 * HandleEvent to read.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"

namespace engine {

namespace {
// The keys that SDL and the engine name one to one, outside the letter,
// digit and function-key runs. The first pair of a key code is the SDL key
// the automation runner sends for it.
struct SdlKey {
    SDL_Keycode sdl;
    KeyCode code;
};
// Order matters where a key code appears twice: SDLK_ESCAPE stands before SDLK_AC_BACK, so the
// reverse lookup of Escape yields the keyboard key.
constexpr SdlKey kSdlKeys[] = {
    {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_TAB, KeyCode::Tab},
    {SDLK_RETURN, KeyCode::Return},       {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_AC_BACK, KeyCode::Escape},  // Android back key
    {SDLK_SPACE, KeyCode::Space},         {SDLK_DELETE, KeyCode::Delete},
    {SDLK_UP, KeyCode::UpArrow},          {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},       {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},             {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},   {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},   {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},        {SDLK_RGUI, KeyCode::RightCommand},
    {SDLK_LGUI, KeyCode::LeftCommand},
};
}  // namespace

// Runs are converted by offset from their first key, so both numberings must be consecutive within
// a run: SDLK_c is 2 past SDLK_a and becomes 97 + 2 = 99, KeyCode::C. SdlKeyFromKeyCode mirrors
// these ranges and has to change with them.
KeyCode KeyCodeFromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(97 + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(48 + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(282 + (k - SDLK_F1));
    // SDL's codes for F13 to F15 do not follow on from F12, unlike the engine's, so they need
    // their own range: SDLK_F14 becomes 294 + 1 = 295.
    if (k >= SDLK_F13 && k <= SDLK_F15) return static_cast<KeyCode>(294 + (k - SDLK_F13));
    for (const SdlKey& s : kSdlKeys)
        if (s.sdl == k) return s.code;
    return KeyCode::None;
}

SDL_Keycode SdlKeyFromKeyCode(KeyCode key) {
    const int k = static_cast<int>(key);
    if (k >= 97 && k <= 122) return SDLK_a + (k - 97);
    if (k >= 48 && k <= 57) return SDLK_0 + (k - 48);
    if (k >= 282 && k <= 293) return SDLK_F1 + (k - 282);
    if (k >= 294 && k <= 296) return SDLK_F13 + (k - 294);
    for (const SdlKey& s : kSdlKeys)
        if (s.code == key) return s.sdl;
    return SDLK_UNKNOWN;
}

namespace {
struct NamedKey {
    const char* name;
    KeyCode code;
};
// Several names may share a code, and KeyCodeName returns the first match, so the preferred
// spelling has to come first: Return before Enter, Escape before Back.
constexpr NamedKey kNamed[] = {
    {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},           {"Return", KeyCode::Return},
    {"Enter", KeyCode::Return},        {"Escape", KeyCode::Escape},     {"Back", KeyCode::Escape},
    {"Space", KeyCode::Space},         {"Delete", KeyCode::Delete},     {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow}, {"RightArrow", KeyCode::RightArrow}, {"LeftArrow", KeyCode::LeftArrow},
    {"Up", KeyCode::UpArrow},          {"Down", KeyCode::DownArrow},    {"Right", KeyCode::RightArrow},
    {"Left", KeyCode::LeftArrow},      {"Home", KeyCode::Home},         {"End", KeyCode::End},
    {"LeftShift", KeyCode::LeftShift}, {"RightShift", KeyCode::RightShift}, {"LeftControl", KeyCode::LeftControl},
    {"RightControl", KeyCode::RightControl}, {"LeftAlt", KeyCode::LeftAlt}, {"RightAlt", KeyCode::RightAlt},
    {"LeftCommand", KeyCode::LeftCommand},   {"RightCommand", KeyCode::RightCommand}, {"Insert", KeyCode::Insert},
    {"PageUp", KeyCode::PageUp},             {"PageDown", KeyCode::PageDown},
};

bool EqualsNoCase(const std::string& a, const char* b) {
    std::size_t n = std::char_traits<char>::length(b);
    if (a.size() != n) return false;
    // The casts matter because tolower is undefined for negative values other than EOF, and a
    // plain char may be negative.
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

KeyCode KeyCodeFromName(const std::string& name) {
    // Single characters are settled first, so "F" alone is the letter. Letter and digit key codes
    // equal the lower-case ASCII values, which allows the direct cast.
    if (name.size() == 1) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(c);
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(c);
    }
    // "f11" gives 281 + 11 = 292, KeyCode::F11. Numbers outside 1 to 15 fall through to the table,
    // as does an empty name, whose name[0] is the terminating null.
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3 && name.size() >= 2) {
        int n = std::atoi(name.c_str() + 1);
        if (n >= 1 && n <= 15) return static_cast<KeyCode>(281 + n);
    }
    for (auto& k : kNamed)
        if (EqualsNoCase(name, k.name)) return k.code;
    return KeyCode::None;
}

std::string KeyCodeName(KeyCode key) {
    int i = static_cast<int>(key);
    if (i >= 97 && i <= 122) return std::string(1, static_cast<char>('A' + (i - 97)));
    if (i >= 48 && i <= 57) return std::string(1, static_cast<char>(i));
    if (i >= 282 && i <= 296) {
        std::string name(1, 'F');  // appended, not "F" + ...: GCC 12 warns falsely on that form
        name += std::to_string(i - 281);
        return name;
    }
    for (auto& k : kNamed)
        if (k.code == key) return k.name;
    return "None";
}

// held_, pointerHeld_, the position and the followed finger stay as they are, since a press may
// span many frames.
void Input::BeginFrame() {
    down_.reset();
    up_.reset();
    pointerDown_ = false;
    pointerUp_ = false;
    scroll_ = 0;
    touches_.clear();
}

// The edge is set only on the change from released to held, so a second press without a release
// moves the pointer but reports no new press. A press and release within one frame leave both
// edges set and pointerHeld_ false, so a quick tap is still seen.
void Input::PointerDown(glm::vec2 p) {
    pointer_ = p;
    if (!pointerHeld_) pointerDown_ = true;
    pointerHeld_ = true;
}

void Input::PointerUp(glm::vec2 p) {
    pointer_ = p;
    if (pointerHeld_) pointerUp_ = true;
    pointerHeld_ = false;
}

void Input::HandleEvent(const SDL_Event& e, int w, int h) {
    // Finger events are recorded here before the switch picks the one finger that drives the
    // pointer, so the list also holds those the pointer ignores. SDL gives finger positions as
    // fractions of the window: x 0.5 at width 800 is pixel 400.
    if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP) {
        const TouchEvent::Phase phase = e.type == SDL_FINGERDOWN     ? TouchEvent::Phase::Began
                                        : e.type == SDL_FINGERMOTION ? TouchEvent::Phase::Moved
                                                                     : TouchEvent::Phase::Ended;
        touches_.push_back({static_cast<std::int64_t>(e.tfinger.fingerId),
                            {e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)},
                            phase,
                            e.tfinger.timestamp});
    }
    switch (e.type) {
        case SDL_KEYDOWN:
            if (!e.key.repeat) InjectKey(KeyCodeFromSdl(e.key.keysym.sym), true);
            break;
        case SDL_KEYUP: InjectKey(KeyCodeFromSdl(e.key.keysym.sym), false); break;
        case SDL_WINDOWEVENT:
            // A window that loses focus gets no release: let go of the pointer
            // now, so nothing stays held by a finger that is gone.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pointerHeld_) {
                // With fingerActive_ cleared, a late finger-up of this touch is ignored and the
                // mouse or a new finger can take the pointer. Passing pointer_ back releases it
                // where it last was.
                fingerActive_ = false;
                PointerUp(pointer_);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as synthetic mouse events; the finger path handles them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (fingerActive_) break;  // one touch at a time: a finger holds the pointer
            touch_ = false;
            PointerDown({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerActive_) break;
            PointerUp({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || fingerActive_) break;
            pointer_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            break;
        case SDL_MOUSEWHEEL: scroll_ += static_cast<float>(e.wheel.y); break;
        case SDL_FINGERDOWN:
            if (fingerActive_) break;  // one touch at a time
            if (pointerHeld_ && !touch_) break;  // the mouse holds the pointer
            fingerActive_ = true;
            // Later motion and release events count only with this id, so a second finger can
            // neither drag nor release the pointer.
            finger_ = e.tfinger.fingerId;
            touch_ = true;
            PointerDown({e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)});
            break;
        case SDL_FINGERMOTION:
            if (fingerActive_ && e.tfinger.fingerId == finger_)
                pointer_ = {e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)};
            break;
        case SDL_FINGERUP:
            if (!fingerActive_ || e.tfinger.fingerId != finger_) break;
            fingerActive_ = false;
            PointerUp({e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)});
            break;
        default: break;
    }
}

// Edges come from comparing with held_: a press of a held key or a release of one not held sets
// none. None is refused so that unmapped SDL keys do not mark slot 0.
void Input::InjectKey(KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    std::size_t i = Index(key);
    if (down) {
        if (!held_.test(i)) down_.set(i);
        held_.set(i);
    } else {
        if (held_.test(i)) up_.set(i);
        held_.reset(i);
    }
}

void Input::InjectPointer(glm::vec2 position, bool down) {
    touch_ = false;
    down ? PointerDown(position) : PointerUp(position);
}

void Input::InjectPointerMove(glm::vec2 position) { pointer_ = position; }

bool Input::GetKey(KeyCode k) { return Engine::Get().input().key(k); }
bool Input::GetKeyDown(KeyCode k) { return Engine::Get().input().keyDown(k); }
bool Input::GetKeyUp(KeyCode k) { return Engine::Get().input().keyUp(k); }
bool Input::anyKeyDown() { return Engine::Get().input().anyDown(); }
glm::vec2 Input::pointerPosition() { return Engine::Get().input().position(); }
bool Input::GetPointer() { return Engine::Get().input().pointerHeld(); }
bool Input::GetPointerDown() { return Engine::Get().input().pointerDown(); }
bool Input::GetPointerUp() { return Engine::Get().input().pointerUp(); }
float Input::scrollDelta() { return Engine::Get().input().scroll(); }
bool Input::isTouch() { return Engine::Get().input().touch(); }
const std::vector<TouchEvent>& Input::touchEvents() { return Engine::Get().input().touches(); }

// The zeroed event leaves its which field at 0, not SDL_TOUCH_MOUSEID, so HandleEvent takes it for
// a real mouse. SDL_PushEvent copies the event, so a local is enough.
void PushMouseEvent(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

// The zeroed repeat field matters, as HandleEvent ignores repeated key-downs. None is sent as
// SDLK_UNKNOWN, which reads back as None and has no effect.
void PushKeyEvent(KeyCode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SdlKeyFromKeyCode(key);
    SDL_PushEvent(&e);
}

void PushFingerEvent(Uint32 type, std::int64_t finger, float x, float y, int w, int h) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.timestamp = SDL_GetTicks();
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = static_cast<SDL_FingerID>(finger);
    // Undoes the scaling in HandleEvent: pixel 400 of 800 is sent as 0.5 and becomes 400 again if
    // both are given the same window size. A size of zero sends 0 instead of dividing by it.
    e.tfinger.x = w > 0 ? x / static_cast<float>(w) : 0.0f;
    e.tfinger.y = h > 0 ? y / static_cast<float>(h) : 0.0f;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    SDL_PushEvent(&e);
}

}  // namespace engine
