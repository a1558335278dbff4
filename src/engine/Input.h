#pragma once
// Keyboard and pointer state for the current frame. Mouse and touch both
// drive one pointer (one touch at a time); Escape is the back key.
// Key codes use the classic engine numbering (letters 97-122, digits 48-57,
// Escape 27, arrows 273-276, F1-F15 282-296, modifiers 303-310).
#include <SDL.h>

#include <bitset>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276,
    Insert = 277, Home = 278, End = 279, PageUp = 280, PageDown = 281,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15,
    RightShift = 303, LeftShift = 304, RightControl = 305, LeftControl = 306,
    RightAlt = 307, LeftAlt = 308, RightCommand = 309, LeftCommand = 310,
};
constexpr int kKeyCodeCount = 512;

KeyCode KeyCodeFromSdl(SDL_Keycode key);
// The SDL key that the engine reads as `key` (SDLK_UNKNOWN for None).
SDL_Keycode SdlKeyFromKeyCode(KeyCode key);
// Name as the automation script writes it: "Escape", "Space", "A", "F11", ...
KeyCode KeyCodeFromName(const std::string& name);
std::string KeyCodeName(KeyCode key);

// Queues a left-button mouse event (SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN or
// SDL_MOUSEBUTTONUP) at window pixel (x, y) as a real mouse sends it, so that
// the automation runner and tests drive the real input path.
void PushMouseEvent(Uint32 type, int x, int y);
// Queues a key press or release of `key` as the keyboard sends it.
void PushKeyEvent(KeyCode key, bool down);
// Queues a finger event (SDL_FINGERDOWN, SDL_FINGERMOTION or SDL_FINGERUP) of
// finger `finger` at window pixel (x, y) of a window `w` x `h` pixels, as a
// touch screen sends it.
void PushFingerEvent(Uint32 type, std::int64_t finger, float x, float y, int w, int h);

// One finger's event of this frame. Only widgets made for several fingers
// at once (a keyboard) read these; everything else follows the one pointer.
struct TouchEvent {
    enum class Phase { Began, Moved, Ended };
    std::int64_t finger = 0;
    glm::vec2 position{0, 0};  // window pixels, origin top-left
    Phase phase = Phase::Began;
    std::uint32_t timestamp = 0;  // SDL ticks (ms) when the device reported it
};

class Input {
public:
    // --- static face of the running engine's input ---
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // Pointer in window pixels, origin top-left.
    static glm::vec2 pointerPosition();
    static bool GetPointer();      // held
    static bool GetPointerDown();  // went down this frame
    static bool GetPointerUp();    // went up this frame
    static float scrollDelta();    // wheel steps this frame, up positive
    static bool isTouch();         // the current pointer is a finger
    // Every finger's events of this frame, in the order they came.
    static const std::vector<TouchEvent>& touchEvents();

    // --- state, owned by the engine ---
    void BeginFrame();  // clears the per-frame edges
    void HandleEvent(const SDL_Event& e, int windowWidth, int windowHeight);
    // Synthesised input without SDL (tests that build no window).
    void InjectKey(KeyCode key, bool down);
    void InjectPointer(glm::vec2 position, bool down);
    void InjectPointerMove(glm::vec2 position);

    bool key(KeyCode k) const { return held_.test(Index(k)); }
    bool keyDown(KeyCode k) const { return down_.test(Index(k)); }
    bool keyUp(KeyCode k) const { return up_.test(Index(k)); }
    bool anyDown() const { return down_.any(); }
    glm::vec2 position() const { return pointer_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerDown() const { return pointerDown_; }
    bool pointerUp() const { return pointerUp_; }
    float scroll() const { return scroll_; }
    bool touch() const { return touch_; }
    const std::vector<TouchEvent>& touches() const { return touches_; }

private:
    static std::size_t Index(KeyCode k) {
        int i = static_cast<int>(k);
        return (i >= 0 && i < kKeyCodeCount) ? static_cast<std::size_t>(i) : 0;
    }
    void PointerDown(glm::vec2 p);
    void PointerUp(glm::vec2 p);

    std::bitset<kKeyCodeCount> held_, down_, up_;
    glm::vec2 pointer_{0, 0};
    bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
    float scroll_ = 0;
    bool touch_ = false;
    SDL_FingerID finger_ = -1;  // the one touch being followed
    bool fingerActive_ = false;
    std::vector<TouchEvent> touches_;  // this frame's, every finger
};

}  // namespace engine
