/*
 * Feeds hand-built SDL events to the engine's Input and checks the state it reports for each
 * frame: pointer events, keys, pad buttons and axes, focus, quit and the device last used. Events
 * put on SDL's queue take effect when NextFrame starts a frame and polls, while HandleEvent and
 * InjectKey act at once. Input is reached through static calls and so shared by the tests, which
 * is why both fixtures reset it before and after each one. InputTest makes up its device ids
 * inside the events; InputPads attaches virtual joysticks, so that SDL itself reports the plugging
 * and the presses.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/platform/Input.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, though TearDown still runs.
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        Input::Reset();
        // Finger positions arrive as fractions of the window, so the expected pixel positions
        // below depend on this size.
        Input::SetWindowSize(480, 800);
        Input::BeginFrame();
    }
    void TearDown() override {
        // Input is cleared while SDL is still running, the reverse of the order in SetUp.
        Input::Reset();
        SDL_Quit();
    }
    // SDL copies the event into its queue, so the address of the by-value parameter is good
    // enough. A failed assertion returns from Push alone; the calling test carries on and is
    // marked as failed.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Motion and button events use different members of the SDL_Event union, so the type decides
    // which one is filled, and a type other than motion counts as a button event. The state field
    // is not set: press and release differ by type alone. Coordinates are window pixels.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // Unlike Mouse, x and y are fractions from 0 to 1 of the window's width and height.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // The keycode is not filled in, only the scancode, so a key is recognised here by its place on
    // the keyboard and not by its letter.
    static SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint16 mod = 0, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        return e;
    }
    // Window events share one SDL type; what happened to the window is in the nested event field.
    static SDL_Event Focus(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }
    // The frame begins before the queue is read, so that what Poll finds counts for the new frame.
    static void NextFrame() {
        Input::BeginFrame();
        Input::Poll();
    }
};

}  // namespace

// Six events go in and four come out: the hover is dropped because no button is held, and the last
// press because its mouse id marks it as SDL's copy of a touch. The mouse has pointer id 0 and
// fingers are shifted up by one, so finger 3 is reported as 4. Its position is 0.5 * 480 = 240 and
// 0.25 * 800 = 200.
TEST_F(InputTest, PointerEventsArriveInOrderWithPositions) {
    Push(Mouse(SDL_MOUSEMOTION, 5, 5));  // hover, not a pointer event
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 400));
    Push(Mouse(SDL_MOUSEMOTION, 160, 390));
    Push(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f));
    Push(Mouse(SDL_MOUSEBUTTONUP, 220, 380));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 240, 200, SDL_TOUCH_MOUSEID));  // the touch again, as a mouse
    NextFrame();
    using Phase = PointerEvent::Phase;
    const auto& ev = Input::pointerEvents();
    // Must stop the test on a mismatch, because the loop below indexes the four expected rows by
    // the size of ev.
    ASSERT_EQ(ev.size(), 4u);
    const struct {
        Phase phase;
        int id;
        Vector2 at;
    } expected[] = {{Phase::Down, 0, {100, 400}},
                    {Phase::Move, 0, {160, 390}},
                    {Phase::Down, 4, {240, 200}},
                    {Phase::Up, 0, {220, 380}}};
    for (std::size_t i = 0; i < ev.size(); ++i) {
        EXPECT_EQ(ev[i].phase, expected[i].phase) << i;
        EXPECT_EQ(ev[i].id, expected[i].id) << i;
        EXPECT_EQ(ev[i].position, expected[i].at) << i;
    }
    // Down and up are both true in one frame, since the mouse was pressed and released between two
    // polls.
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_TRUE(Input::pointerHeld()) << "the finger is still down";

    // The finger lifts lower than it landed, so the position must come from the release itself:
    // 0.5 * 800 = 400, not the 200 of the press.
    Push(Finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
    NextFrame();
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_FALSE(Input::pointerDown());
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), Vector2(240, 400));
    NextFrame();
    EXPECT_TRUE(Input::pointerEvents().empty());
    EXPECT_FALSE(Input::pointerUp());
}

// Left is pressed once and never released, so it must stay held through all three frames while A
// goes through press, auto-repeat and release. The repeat keeps A held but must not count as a
// second press.
TEST_F(InputTest, KeysByScancodeWithDownOncePerPress) {
    Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A));
    Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
    NextFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::A));
    EXPECT_TRUE(Input::GetKey(Key::Left));
    EXPECT_FALSE(Input::GetKey(Key::Right));
    Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A, 0, 1));  // auto-repeat
    NextFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::A));
    EXPECT_TRUE(Input::GetKey(Key::A));
    Push(KeyEvent(SDL_KEYUP, SDL_SCANCODE_A));
    NextFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
    EXPECT_FALSE(Input::GetKey(Key::A));
    EXPECT_TRUE(Input::GetKey(Key::Left));
}

TEST_F(InputTest, BackFullscreenFocusAndQuit) {
    Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    NextFrame();
    EXPECT_TRUE(Input::backPressed());
    EXPECT_FALSE(Input::fullscreenToggleRequested());
    NextFrame();
    EXPECT_FALSE(Input::backPressed());

    // No press of Alt itself is pushed, so the modifier has to be taken from the mod field of the
    // Enter event.
    Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT));
    NextFrame();
    EXPECT_TRUE(Input::fullscreenToggleRequested());
    Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN));
    NextFrame();
    EXPECT_FALSE(Input::fullscreenToggleRequested()) << "Enter alone is not a toggle";

    Push(Focus(SDL_WINDOWEVENT_FOCUS_LOST));
    NextFrame();
    EXPECT_FALSE(Input::hasFocus());
    EXPECT_TRUE(Input::focusChanged());
    // A frame without events ends the report of the change.
    NextFrame();
    EXPECT_FALSE(Input::focusChanged());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    NextFrame();
    EXPECT_TRUE(Input::quitRequested());
}

// Holds a mouse button, a finger, a key and a pad button at once, then takes the focus away.
// Pointers end with a Cancel event and no pointerUp, so that an interrupted press is not taken for
// a click, whereas the key does report GetKeyUp.
TEST_F(InputTest, LosingFocusCancelsEveryPress) {
    using Phase = PointerEvent::Phase;
    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    pad.cbutton.which = 3;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Push(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.25f));
    Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    Push(pad);
    NextFrame();
    ASSERT_TRUE(Input::pointerHeld());
    ASSERT_TRUE(Input::GetKey(Key::Space));
    ASSERT_TRUE(Input::GetButton(GamepadButton::A));

    Push(Focus(SDL_WINDOWEVENT_FOCUS_LOST));
    NextFrame();
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_FALSE(Input::pointerUp()) << "a cancel is not a release";
    std::vector<std::pair<Phase, int>> seen;
    for (const PointerEvent& e : Input::pointerEvents())
        seen.emplace_back(e.phase, e.id);
    // Sorted by pointer id, so the test does not depend on the order in which the presses are
    // cancelled. Finger 2 shows up as id 3.
    std::sort(seen.begin(), seen.end(), [](auto& a, auto& b) { return a.second < b.second; });
    EXPECT_EQ(seen, (std::vector<std::pair<Phase, int>>{{Phase::Cancel, 0}, {Phase::Cancel, 3}}));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetButton(GamepadButton::A));

    // The releases went to the other window; one that still arrives ends nothing here.
    Push(Mouse(SDL_MOUSEBUTTONUP, 100, 200));
    Push(Finger(SDL_FINGERUP, 2, 0.5f, 0.25f));
    NextFrame();
    EXPECT_TRUE(Input::pointerEvents().empty());
    EXPECT_FALSE(Input::pointerUp());

    // A fresh press after the focus returns must work, which shows that the cancelled mouse
    // pointer was really let go.
    Push(Focus(SDL_WINDOWEVENT_FOCUS_GAINED));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    NextFrame();
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerHeld());
}

// Pad 7 was never plugged in as far as SDL knows; its events must count all the same. HandleEvent
// is called directly, so no polling is needed.
TEST_F(InputTest, PadButtonsWithoutAnOpenedPadStillCount) {
    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.which = 7;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_BACK;
    Input::HandleEvent(b);
    EXPECT_TRUE(Input::GetButtonDown(GamepadButton::Back));
    EXPECT_TRUE(Input::GetButton(GamepadButton::Back));
    EXPECT_TRUE(Input::backPressed()) << "the pad's back button is the back key";
    b.type = SDL_CONTROLLERBUTTONUP;
    // Puts the release in a frame of its own, apart from the press.
    Input::BeginFrame();
    Input::HandleEvent(b);
    EXPECT_FALSE(Input::GetButton(GamepadButton::Back));
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // The lowest 16-bit value must give exactly -1. Dividing by 32767 would give about -1.00003,
    // while dividing by 32768 would keep the 32767 used in a later test just short of 1, so each
    // side needs its own scale or a clamp.
    axis.caxis.value = -32768;
    Input::HandleEvent(axis);
    EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::LeftX), -1);
}

namespace {

// Pads made by SDL itself (virtual joysticks), so plugging goes through its controller layer.
class InputPads : public ::testing::Test {
protected:
    void SetUp() override {
        // Lets SDL deliver joystick events without a focused window; set before SDL_Init so that
        // it is in force when the joystick subsystem starts.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // Where the controller subsystem cannot start, these tests are skipped and not failed.
        if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
            GTEST_SKIP() << SDL_GetError();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        SDL_Quit();
    }
    /// Plugs in a pad; its device index, or -1.
    static int Plug() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // With the full set of controller axes and buttons, a controller constant can be passed
        // directly as the joystick's button number, as a test below does.
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        return SDL_JoystickAttachVirtualEx(&desc);
    }
    static void NextFrame() {
        Input::BeginFrame();
        Input::Poll();
    }
};

}  // namespace

// Nothing is pushed by hand: attaching and detaching make SDL queue the device events that Poll
// then reads.
TEST_F(InputPads, VirtualPadIsOpenedOnPlugAndClosedOnUnplug) {
    const int index = Plug();
    ASSERT_GE(index, 0) << SDL_GetError();
    NextFrame();
    EXPECT_EQ(Input::gamepadCount(), 1);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    NextFrame();
    EXPECT_EQ(Input::gamepadCount(), 0);
}

namespace {

SDL_Event PadButton(Uint32 type, SDL_JoystickID pad, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = pad;
    e.cbutton.button = button;
    return e;
}

SDL_Event PadAxis(SDL_JoystickID pad, Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

// In a removal event, which is the pad's instance id, the same number its button and axis events
// carry. SDL uses a device index there only when a pad is added.
SDL_Event PadRemoved(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    return e;
}

}  // namespace

// A deliberate act switches the device and a passive one does not. A stick at -30000, about 92% of
// its travel, counts as pushed, while 9000, about 27%, is taken for drift. Hovering and letting go
// of a button change nothing.
TEST_F(InputTest, LastDeviceIsTheOneLastPressed) {
    struct Case {
        const char* what;
        SDL_Event event;
        InputDevice expected;
    };
    // Starts from the keyboard so that every row shows whether it switches or not.
    const Case cases[] = {
        {"pad button", PadButton(SDL_CONTROLLERBUTTONDOWN, 2, SDL_CONTROLLER_BUTTON_A),
         InputDevice::gamepad},
        {"stick pushed", PadAxis(2, SDL_CONTROLLER_AXIS_LEFTX, -30000), InputDevice::gamepad},
        {"stick drift", PadAxis(2, SDL_CONTROLLER_AXIS_LEFTX, 9000), InputDevice::keyboard},
        {"pad button up", PadButton(SDL_CONTROLLERBUTTONUP, 2, SDL_CONTROLLER_BUTTON_A),
         InputDevice::keyboard},
        {"mouse press", Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), InputDevice::pointer},
        {"mouse hover", Mouse(SDL_MOUSEMOTION, 30, 30), InputDevice::keyboard},
        {"touch", Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), InputDevice::pointer},
        {"key repeat", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT, 0, 1), InputDevice::keyboard},
    };
    EXPECT_EQ(Input::lastDevice(), InputDevice::pointer) << "nothing used yet";
    for (const Case& c : cases) {
        // Drops the stick or button the previous row left held, and the device it set.
        Input::Reset();
        Input::InjectKey(SDL_SCANCODE_SPACE, true);
        ASSERT_EQ(Input::lastDevice(), InputDevice::keyboard);
        Input::HandleEvent(c.event);
        EXPECT_EQ(Input::lastDevice(), c.expected) << c.what;
    }
}

// State has to be kept for each pad: with pad 6 gone, its LeftY and A fall back while pad 5's
// LeftX stays at -1. Pad 5's event is pushed last to make it the one in use, so only its removal
// counts as losing the active pad and turns the last device back to the pointer.
TEST_F(InputTest, UnpluggingThePadInUseCentresItsSticksAndLeavesTheOtherPad) {
    // Pad 5 steers left with its stick held; pad 6 holds its stick down and A, then pad 5 is
    // played with last.
    Push(PadAxis(6, SDL_CONTROLLER_AXIS_LEFTY, 30000));
    Push(PadButton(SDL_CONTROLLERBUTTONDOWN, 6, SDL_CONTROLLER_BUTTON_A));
    Push(PadAxis(5, SDL_CONTROLLER_AXIS_LEFTX, -32768));
    NextFrame();
    ASSERT_EQ(Input::lastDevice(), InputDevice::gamepad);
    ASSERT_FLOAT_EQ(Input::GetAxis(GamepadAxis::LeftX), -1);

    Push(PadRemoved(6));
    NextFrame();
    EXPECT_FALSE(Input::activePadLost()) << "pad 6 was not the one in use";
    EXPECT_EQ(Input::lastDevice(), InputDevice::gamepad);
    EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::LeftY), 0) << "the unplugged stick is centred";
    EXPECT_FALSE(Input::GetButton(GamepadButton::A)) << "its held button went with it";
    EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::LeftX), -1) << "pad 5 still steers";

    Push(PadRemoved(5));
    NextFrame();
    EXPECT_TRUE(Input::activePadLost());
    EXPECT_EQ(Input::lastDevice(), InputDevice::pointer);
    EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::LeftX), 0);
    NextFrame();
    EXPECT_FALSE(Input::activePadLost()) << "reported for one frame";
}

// A stick sends an event only when its value changes, so without this a stick held at 32767 would
// go on reading 1 after the focus is lost.
TEST_F(InputTest, LosingFocusCentresHeldSticks) {
    Push(PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 32767));
    NextFrame();
    ASSERT_FLOAT_EQ(Input::GetAxis(GamepadAxis::LeftX), 1);
    Push(Focus(SDL_WINDOWEVENT_FOCUS_LOST));
    NextFrame();
    EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::LeftX), 0);
}

// Needs no fixture, as names are looked up without SDL_Init. One number is below zero and the
// other beyond SDL's 512 scancodes; both give an empty string.
TEST(InputKeyNames, NamesByScancodeAndEmptyForNonsense) {
    EXPECT_EQ(Input::KeyName(SDL_SCANCODE_LEFT), "Left");
    EXPECT_EQ(Input::KeyName(SDL_SCANCODE_SPACE), "Space");
    EXPECT_EQ(Input::KeyName(-3), "");
    EXPECT_EQ(Input::KeyName(100000), "");
}

// Two pads through SDL's own controller layer: plugged in, played, one unplugged mid-press.
TEST_F(InputPads, SeveralVirtualPadsPlugPlayAndUnplug) {
    const int first = Plug();
    const int second = Plug();
    ASSERT_GE(first, 0) << SDL_GetError();
    ASSERT_GE(second, 0) << SDL_GetError();
    NextFrame();
    EXPECT_EQ(Input::gamepadCount(), 2);
    EXPECT_TRUE(Input::padsChanged());

    // SDL finds a joystick by instance id only once it has been opened, so a non-null result also
    // shows that Input opened the pad when it was plugged in.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(second));
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    // Changes only the virtual pad's state; SDL turns it into a button event at its next update,
    // within NextFrame.
    ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED), 0);
    NextFrame();
    EXPECT_TRUE(Input::GetButtonDown(GamepadButton::A));
    EXPECT_EQ(Input::lastDevice(), InputDevice::gamepad);

    ASSERT_EQ(SDL_JoystickDetachVirtual(second), 0) << SDL_GetError();
    NextFrame();
    EXPECT_EQ(Input::gamepadCount(), 1);
    EXPECT_TRUE(Input::activePadLost());
    EXPECT_FALSE(Input::GetButton(GamepadButton::A)) << "the unplugged pad's press ended";
    // Device indexes run from 0 without gaps, so the one remaining pad is at 0.
    ASSERT_EQ(SDL_JoystickDetachVirtual(0), 0) << SDL_GetError();
    NextFrame();
    EXPECT_EQ(Input::gamepadCount(), 0);
}
