/*
 * Collects SDL events into one process-wide state that the query methods read. BeginFrame clears
 * the one-frame flags and Poll then feeds the waiting events to HandleEvent, so queries made until
 * the next BeginFrame see one frame's input. Injected keys and pointers go through the same
 * handlers as platform events. Held state outlives the frame, and losing window focus cancels it
 * because the matching releases may not arrive. Reset puts everything back to its starting values.
 */
#include "engine/platform/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Scancodes index the key arrays directly, so a code must pass ValidKey before it is used.
constexpr int kKeys = 512;
constexpr int kButtons = SDL_CONTROLLER_BUTTON_MAX;
constexpr int kAxes = SDL_CONTROLLER_AXIS_MAX;
// A stick pushed past this counts as using the pad; drift below it does not.
constexpr float kAxisUse = 0.5f;
// SDL instance ids are not negative, so this matches no pad and lookups with it find nothing.
constexpr SDL_JoystickID kNoPad = -1;

std::array<SDL_JoystickID, kAxes> Unmoved() {
    std::array<SDL_JoystickID, kAxes> pads{};
    pads.fill(kNoPad);
    return pads;
}

// held, activePointers, padButtons and padAxes describe the present; down, up, buttonDown,
// pointerEvents and the change flags last until BeginFrame. A key tapped within one frame is
// therefore no longer held, yet has both down and up set.
struct State {
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> down{};
    std::array<bool, kKeys> up{};
    std::vector<PointerEvent> pointerEvents;
    std::map<int, Vector2> activePointers;
    Vector2 pointerPosition{0};
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    std::map<SDL_JoystickID, std::array<bool, kButtons>> padButtons;
    std::map<SDL_JoystickID, std::array<float, kAxes>> padAxes;
    // For each axis, the pad whose event came last; two pads can own different axes.
    std::array<SDL_JoystickID, kAxes> axisPad = Unmoved();
    std::array<bool, kButtons> buttonDown{};
    InputDevice device = InputDevice::pointer;
    SDL_JoystickID devicePad = kNoPad;
    bool activePadLost = false;
    bool padsChanged = false;
    bool back = false;
    std::vector<int> backKeys{SDL_SCANCODE_ESCAPE};
    bool focus = true;
    bool focusChanged = false;
    bool quit = false;
    bool toggleFullscreen = false;
    bool textInput = false;
    std::string typed;  // UTF-8 typed this frame
    int width = 480;
    int height = 800;
};

State& state() {
    static State s;
    return s;
}

bool ValidKey(int k) {
    return k >= 0 && k < kKeys;
}
bool ValidButton(int b) {
    return b >= 0 && b < kButtons;
}

// Leaving out the pad stores kNoPad, so a later unplugging cannot match a device that was not a
// pad.
void Used(InputDevice device, SDL_JoystickID pad = kNoPad) {
    State& s = state();
    s.device = device;
    s.devicePad = pad;
}

// A press adds the id to activePointers, and its moves and release are queued as events only while
// the id is there.
void Pointer(PointerEvent::Phase phase, int id, Vector2 position) {
    State& s = state();
    if (phase == PointerEvent::Phase::Down)
        Used(InputDevice::pointer);
    // Hover, or the release of a press that focus loss cancelled: position only.
    if (phase != PointerEvent::Phase::Down && !s.activePointers.contains(id)) {
        s.pointerPosition = position;
        return;
    }
    s.pointerEvents.push_back({phase, id, position});
    s.pointerPosition = position;
    if (phase == PointerEvent::Phase::Up)
        s.activePointers.erase(id);
    else
        s.activePointers[id] = position;
}

// Another window gets the releases of what is held now, so nothing may stay pressed here.
void CancelPresses() {
    State& s = state();
    for (const auto& [id, position] : s.activePointers)
        s.pointerEvents.push_back({PointerEvent::Phase::Cancel, id, position});
    s.activePointers.clear();
    for (int k = 0; k < kKeys; ++k) {
        // Keeps a release already seen this frame and adds one for each key still held, so
        // GetKeyUp reports the cancelled keys.
        s.up[k] = s.up[k] || s.held[k];
        s.held[k] = false;
    }
    for (auto& [id, buttons] : s.padButtons)
        buttons.fill(false);
    // A stick let go while the window was away would otherwise stay pushed.
    s.padAxes.clear();
}

void OnKey(const SDL_KeyboardEvent& e, bool pressed) {
    State& s = state();
    const int code = e.keysym.scancode;
    if (!ValidKey(code))
        return;
    if (pressed) {
        if (e.repeat)
            return;
        Used(InputDevice::keyboard);
        s.held[code] = true;
        s.down[code] = true;
        if (std::find(s.backKeys.begin(), s.backKeys.end(), code) != s.backKeys.end())
            s.back = true;
        // The modifier comes from the event itself and covers either Alt key. InjectKey leaves it
        // zero, so an injected key can toggle fullscreen only as F11.
        const bool alt = (e.keysym.mod & KMOD_ALT) != 0;
        if (code == SDL_SCANCODE_F11 ||
            (alt && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER))) {
            s.toggleFullscreen = true;
        }
    } else {
        s.held[code] = false;
        s.up[code] = true;
    }
}

// The device index serves only to open the pad; everything afterwards is keyed by the instance id,
// which stays the same while the pad is connected.
void OnPadAdded(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad)
        return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    State& s = state();
    if (s.pads.contains(id)) {
        SDL_GameControllerClose(pad);  // opened twice: keep the first handle
        return;
    }
    s.pads[id] = pad;
    s.padButtons[id] = {};
    s.padAxes[id] = {};
    s.padsChanged = true;
    const char* name = SDL_GameControllerName(pad);
    Log::Info("input: pad ", id, " plugged in (", name ? name : "unnamed", "), ", s.pads.size(),
              " in all");
}

// What the pad held goes with it: its buttons come up and its sticks read as centred.
void OnPadRemoved(SDL_JoystickID id) {
    State& s = state();
    if (auto it = s.pads.find(id); it != s.pads.end()) {
        SDL_GameControllerClose(it->second);
        s.pads.erase(it);
        s.padsChanged = true;
        Log::Info("input: pad ", id, " unplugged, ", s.pads.size(), " left");
    }
    s.padButtons.erase(id);
    s.padAxes.erase(id);
    // Unplugging a pad the player was not using leaves lastDevice as it is.
    if (s.device == InputDevice::gamepad && s.devicePad == id) {
        s.activePadLost = true;
        Used(InputDevice::pointer);
    }
}

void OnPadAxis(const SDL_ControllerAxisEvent& e) {
    State& s = state();
    if (e.axis >= kAxes)
        return;
    // The raw range is -32768..32767, so without the clamp -32768 would come out slightly below
    // -1; 16384 gives about 0.5.
    const float value = std::max(-1.0f, e.value / 32767.0f);
    s.padAxes[e.which][e.axis] = value;
    // Each event claims the axis, even below kAxisUse; only the device change waits for a strong
    // push.
    s.axisPad[e.axis] = e.which;
    if (std::abs(value) > kAxisUse)
        Used(InputDevice::gamepad, e.which);
}

// Held buttons are kept per pad, while buttonDown is shared: a press on any pad sets it until the
// next BeginFrame.
void OnPadButton(const SDL_ControllerButtonEvent& e, bool pressed) {
    State& s = state();
    if (!ValidButton(e.button))
        return;
    s.padButtons[e.which][e.button] = pressed;
    if (pressed) {
        Used(InputDevice::gamepad, e.which);
        s.buttonDown[e.button] = true;
        if (e.button == SDL_CONTROLLER_BUTTON_BACK)
            s.back = true;
    }
}

}  // namespace

// Must run before Poll, or it would erase the events just read. quit is left alone, so a close
// request stands until Reset.
void Input::BeginFrame() {
    State& s = state();
    s.down.fill(false);
    s.up.fill(false);
    s.buttonDown.fill(false);
    s.pointerEvents.clear();
    s.back = false;
    s.focusChanged = false;
    s.toggleFullscreen = false;
    s.activePadLost = false;
    s.padsChanged = false;
    s.typed.clear();
}

void Input::Poll() {
    // Without SDL's event subsystem there is nothing to poll; injected input still works.
    if (!SDL_WasInit(SDL_INIT_EVENTS))
        return;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        HandleEvent(e);
}

void Input::HandleEvent(const SDL_Event& e) {
    State& s = state();
    using Phase = PointerEvent::Phase;
    // Touch positions arrive as fractions: x 0.5 in a window 480 wide becomes 240.
    const auto touchAt = [&](float x, float y) {
        return Vector2(x * static_cast<float>(s.width), y * static_cast<float>(s.height));
    };
    switch (e.type) {
        case SDL_QUIT:
            s.quit = true;
            break;
        case SDL_TEXTINPUT:
            s.typed += e.text.text;
            break;
        case SDL_KEYDOWN:
            OnKey(e.key, true);
            break;
        case SDL_KEYUP:
            OnKey(e.key, false);
            break;
        // Touches also arrive as synthetic mouse events; those are skipped so a tap counts once.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                Pointer(Phase::Down, 0, Vector2(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                Pointer(Phase::Up, 0, Vector2(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Pointer(Phase::Move, 0, Vector2(e.motion.x, e.motion.y));
            break;
        // The finger id is shifted by one because pointer 0 is the mouse, so finger 0 becomes
        // pointer 1.
        case SDL_FINGERDOWN:
            Pointer(Phase::Down, static_cast<int>(e.tfinger.fingerId) + 1,
                    touchAt(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            Pointer(Phase::Move, static_cast<int>(e.tfinger.fingerId) + 1,
                    touchAt(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            Pointer(Phase::Up, static_cast<int>(e.tfinger.fingerId) + 1,
                    touchAt(e.tfinger.x, e.tfinger.y));
            break;
        // which is a device index here, but an instance id in the removal, button and axis events.
        case SDL_CONTROLLERDEVICEADDED:
            OnPadAdded(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            OnPadRemoved(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            OnPadButton(e.cbutton, true);
            break;
        case SDL_CONTROLLERBUTTONUP:
            OnPadButton(e.cbutton, false);
            break;
        case SDL_CONTROLLERAXISMOTION:
            OnPadAxis(e.caxis);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                const bool focus = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                // Repeated news of the same focus raises no flag. A loss and regain within one
                // frame does, although hasFocus ends where it began.
                if (focus != s.focus)
                    s.focusChanged = true;
                s.focus = focus;
                if (!focus)
                    CancelPresses();
            }
            break;
        default:
            break;
    }
}

void Input::InjectPointer(PointerEvent::Phase phase, int id, Vector2 position) {
    Pointer(phase, id, position);
}

// Builds a bare key event with no repeat and no modifiers, so OnKey treats it as a fresh press or
// release.
void Input::InjectKey(int scancode, bool down) {
    SDL_KeyboardEvent key{};
    key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    OnKey(key, down);
}

void Input::SetWindowSize(int width, int height) {
    if (width > 0)
        state().width = width;
    if (height > 0)
        state().height = height;
}

bool Input::GetKey(Key key) {
    return ValidKey(static_cast<int>(key)) && state().held[static_cast<int>(key)];
}
bool Input::GetKeyDown(Key key) {
    return ValidKey(static_cast<int>(key)) && state().down[static_cast<int>(key)];
}
bool Input::GetKeyUp(Key key) {
    return ValidKey(static_cast<int>(key)) && state().up[static_cast<int>(key)];
}

bool Input::GetScancode(int scancode) {
    return ValidKey(scancode) && state().held[scancode];
}

bool Input::GetScancodeDown(int scancode) {
    return ValidKey(scancode) && state().down[scancode];
}

int Input::FirstScancodeDown() {
    const auto& down = state().down;
    // Starts at 1 because 0 is the answer for no key.
    for (int k = 1; k < kKeys; ++k) {
        if (down[k])
            return k;
    }
    return 0;
}

std::string Input::ScancodeName(int scancode) {
    if (scancode <= 0 || scancode >= SDL_NUM_SCANCODES)
        return {};
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
}

int Input::ScancodeFromName(std::string_view name) {
    if (name.empty())
        return 0;
    // SDL needs a terminated string, which a string_view does not promise.
    const std::string copy(name);
    const int code = static_cast<int>(SDL_GetScancodeFromName(copy.c_str()));
    return ValidKey(code) ? code : 0;
}

// Replaces the whole list and drops codes out of range. An empty list leaves no back key on the
// keyboard; a pad's Back button still counts.
void Input::SetBackKeys(const std::vector<int>& scancodes) {
    state().backKeys.clear();
    for (const int code : scancodes) {
        if (code > 0 && ValidKey(code))
            state().backKeys.push_back(code);
    }
}

const std::vector<PointerEvent>& Input::pointerEvents() {
    return state().pointerEvents;
}

bool Input::pointerDown() {
    const auto& ev = state().pointerEvents;
    return std::any_of(ev.begin(), ev.end(),
                       [](const PointerEvent& e) { return e.phase == PointerEvent::Phase::Down; });
}

// A Cancel does not count, so a press ended by focus loss is not taken for a release.
bool Input::pointerUp() {
    const auto& ev = state().pointerEvents;
    return std::any_of(ev.begin(), ev.end(),
                       [](const PointerEvent& e) { return e.phase == PointerEvent::Phase::Up; });
}

bool Input::pointerHeld() {
    return !state().activePointers.empty();
}
Vector2 Input::pointerPosition() {
    return state().pointerPosition;
}

int Input::gamepadCount() {
    return static_cast<int>(state().pads.size());
}

bool Input::GetButton(GamepadButton button) {
    const int b = static_cast<int>(button);
    if (!ValidButton(b))
        return false;
    for (const auto& [id, buttons] : state().padButtons) {
        if (buttons[b])
            return true;
    }
    return false;
}

bool Input::GetButtonDown(GamepadButton button) {
    const int b = static_cast<int>(button);
    return ValidButton(b) && state().buttonDown[b];
}

// Reads the pad that last sent this axis. Without an entry the result is 0: the axis has not moved
// yet, its pad was unplugged, or focus loss cleared the sticks.
float Input::GetAxis(GamepadAxis axis) {
    const int a = static_cast<int>(axis);
    if (a < 0 || a >= kAxes)
        return 0.0f;
    const State& s = state();
    const auto it = s.padAxes.find(s.axisPad[a]);
    return it == s.padAxes.end() ? 0.0f : it->second[a];
}

InputDevice Input::lastDevice() {
    return state().device;
}
bool Input::activePadLost() {
    return state().activePadLost;
}
bool Input::padsChanged() {
    return state().padsChanged;
}

std::string Input::KeyName(int scancode) {
    if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES)
        return {};
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
}

bool Input::backPressed() {
    return state().back;
}
// Clears the presses behind the flag too, so GetKeyDown for Escape and GetButtonDown for B or Back
// find nothing for the rest of the frame. Held state stays.
void Input::ConsumeBack() {
    State& s = state();
    s.back = false;
    s.down[SDL_SCANCODE_ESCAPE] = false;
    s.buttonDown[SDL_CONTROLLER_BUTTON_B] = false;
    s.buttonDown[SDL_CONTROLLER_BUTTON_BACK] = false;
}
bool Input::hasFocus() {
    return state().focus;
}
bool Input::focusChanged() {
    return state().focusChanged;
}
bool Input::quitRequested() {
    return state().quit;
}
bool Input::fullscreenToggleRequested() {
    return state().toggleFullscreen;
}

const std::string& Input::typedText() {
    return state().typed;
}

void Input::SetTextInput(bool on) {
    State& s = state();
    if (s.textInput == on)
        return;
    s.textInput = on;
    // Text input belongs to SDL's video subsystem, so without it only the flag changes.
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void Input::Reset() {
    // Handles are closed before the state is replaced, since the map holds plain pointers and
    // would lose them.
    for (auto& [id, pad] : state().pads)
        SDL_GameControllerClose(pad);
    // This also restores Escape as the back key and the default window size, so a caller with
    // other values must set them again.
    state() = State{};
}

}  // namespace engine
