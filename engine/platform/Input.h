#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"

union SDL_Event;

namespace engine {

/// Keys by physical position (USB usage codes, as SDL scancodes), so every layout works alike.
enum class Key : int {
    A = 4,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num1 = 30,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Num0,
    Return = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    Space = 44,
    F1 = 58,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    LeftControl = 224,
    LeftShift = 225,
    LeftAlt = 226,
    RightControl = 228,
    RightShift = 229,
    RightAlt = 230,
};

/// Gamepad buttons in the game-controller layout (as SDL numbers them).
enum class GamepadButton : int {
    A = 0,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

enum class GamepadAxis : int { LeftX = 0, LeftY, RightX, RightY, TriggerLeft, TriggerRight };

/// What the player last played with, so prompts can show its keys or buttons.
enum class InputDevice { pointer, keyboard, gamepad };

/// One pointer change; mouse is pointer 0, touch fingers 1 and up. Positions in window pixels,
/// origin top-left. Cancel ends a press without a release (the window lost focus): no click.
struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };
    Phase phase = Phase::Down;
    int id = 0;
    Vector2 position{0};
};

/// The frame's input: keyboard, pointers (mouse and touch), gamepads and window events. The
/// program's loop calls BeginFrame and Poll before the scene's frame.
class Input {
public:
    /// Forgets this frame's events (pressed/released flags); held state stays.
    static void BeginFrame();
    /// Reads every waiting SDL event.
    static void Poll();
    /// Takes one SDL event into the state (Poll uses it; tests inject events through it).
    static void HandleEvent(const SDL_Event& event);
    /// A pointer change in window pixels, as if the platform had sent it (input scripts).
    static void InjectPointer(PointerEvent::Phase phase, int id, Vector2 position);
    /// A key by scancode going down or up, as if typed (input scripts); Escape is the back key.
    static void InjectKey(int scancode, bool down);
    /// Window size, to place touch positions (SDL gives them as fractions).
    static void SetWindowSize(int width, int height);

    static bool GetKey(Key key);
    /// Pressed this frame (key repeat does not count).
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// The same by scancode, for keys the player bound.
    static bool GetScancode(int scancode);
    static bool GetScancodeDown(int scancode);
    /// The lowest scancode that went down this frame, or 0 for none.
    static int FirstScancodeDown();
    /// The key's name as the platform spells it ("Left", "Space", "A"); empty for none.
    static std::string ScancodeName(int scancode);
    /// The scancode of a name ScancodeName gives; 0 when unknown.
    static int ScancodeFromName(std::string_view name);
    /// The keys that act as the device back key (Escape unless the player bound others).
    static void SetBackKeys(const std::vector<int>& scancodes);

    /// This frame's pointer changes in the order they happened.
    static const std::vector<PointerEvent>& pointerEvents();
    /// A pointer went down / came up this frame.
    static bool pointerDown();
    static bool pointerUp();
    /// A pointer is down now.
    static bool pointerHeld();
    /// Where the last pointer that moved or pressed is.
    static Vector2 pointerPosition();

    static int gamepadCount();
    /// Any connected pad.
    static bool GetButton(GamepadButton button);
    static bool GetButtonDown(GamepadButton button);
    /// −1..1 (triggers 0..1) of the pad that last moved it; 0 once that pad is unplugged.
    static float GetAxis(GamepadAxis axis);

    /// The device of the last press: a key, a pointer press, a pad button or a stick pushed
    /// past half way. Hover and stick drift do not count. Pointer until anything is used.
    static InputDevice lastDevice();
    /// The pad last played with was unplugged this frame (prompts fall back to the pointer).
    static bool activePadLost();
    /// A pad was plugged in or unplugged this frame.
    static bool padsChanged();
    /// The name of a key by scancode ("Left", "Space"), empty for an unknown one.
    static std::string KeyName(int scancode);

    /// The device back key went down this frame (Escape, or a pad's back button).
    static bool backPressed();
    /// Takes this frame's back press (key, pad Back or B) so nothing later acts on it too.
    static void ConsumeBack();
    static bool hasFocus();
    /// Focus was lost or gained this frame. Losing it cancels every press: pointers get a
    /// Cancel, held keys and pad buttons come up.
    static bool focusChanged();
    /// The window was asked to close.
    static bool quitRequested();
    /// Alt+Enter or F11 this frame.
    static bool fullscreenToggleRequested();

    /// Text typed this frame (UTF-8), while text input is on.
    static const std::string& typedText();
    /// Turns the platform's text input (and on-screen keyboard) on while a text field has focus.
    static void SetTextInput(bool on);

    /// Back to nothing pressed, focus on (tests); closes opened pads.
    static void Reset();
};

}  // namespace engine
