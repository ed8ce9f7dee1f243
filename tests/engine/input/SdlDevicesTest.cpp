/*
 * Pushes hand-made SDL events into SDL's queue and checks the DeviceEvents that the backend turns
 * them into. The fixture creates the backend and empties the queue before a test body runs; a test
 * then pushes events and calls Poll, which returns what was translated. Quit requests show up on
 * the runtime, and raw SDL events also reach the listeners. The pad test goes through SDL's
 * virtual joystick instead of pushing events itself.
 */
#include "InputWorld.h"

#include "engine/input/SdlInputBackend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using engine::DeviceEvent;
using engine::DeviceEventKind;
using engine::SdlInputBackend;
using engine::TouchPhase;
using engine::testing::Harness;

namespace {
// The real device path, fed through SDL's own event queue (and a virtual pad), no display needed.
class SdlDevicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = std::make_unique<SdlInputBackend>(PLATFORMER_CONTENT_DIR);
        // A skip here also keeps the test body from running, so the tests can use backend without
        // checking it.
        if (!backend->ok()) GTEST_SKIP() << "SDL events unavailable: " << backend->error();
        // Drops whatever SDL queued during start-up, since several tests expect an exact number of
        // events.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { backend.reset(); }

    std::vector<DeviceEvent> Poll() {
        std::vector<DeviceEvent> out;
        backend->Poll(world.runtime(), out, listeners);
        return out;
    }
    // SDL_PushEvent copies the event and returns 1 when it was queued, 0 when a filter dropped it
    // and a negative value on error. A failed assertion leaves only this function; the calling
    // test goes on.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    Harness world{InputWorld()};
    engine::Callback<const SDL_Event&> listeners;
    std::unique_ptr<SdlInputBackend> backend;
};

// Only the scancode is filled in and the key symbol stays zero, so a test passes only if the
// backend goes by scancode.
SDL_Event Key(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = code;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// A which of SDL_TOUCH_MOUSEID marks a click that SDL made up from a touch; the default 0 stands
// for an ordinary mouse.
SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}
} // namespace

TEST_F(SdlDevicesTest, KeysByScancodeWithoutRepeats) {
    Push(Key(SDL_SCANCODE_SPACE, true));
    Push(Key(SDL_SCANCODE_SPACE, true, true));
    Push(Key(SDL_SCANCODE_SPACE, false));
    auto events = Poll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], DeviceEvent::Key(SDL_SCANCODE_SPACE, true));
    EXPECT_EQ(events[1], DeviceEvent::Key(SDL_SCANCODE_SPACE, false));
}

TEST_F(SdlDevicesTest, MouseStandsInForAFingerButSdlsOwnTouchMiceDoNot) {
    Push(MouseButton(true, 10, 0));
    SDL_Event motion{};
    // The event's own button state stays zero, so the backend has to know from the earlier press
    // that this motion is a drag.
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 15;
    Push(motion);
    Push(MouseButton(false, 20, 0));
    Push(MouseButton(true, 99, 0, SDL_TOUCH_MOUSEID)); // a touch SDL also reports as a click
    motion.motion.x = 30;                              // not pressed: no touch
    Push(motion);
    auto events = Poll();
    // Five events go in and three come out: press at 10, drag to 15, release. The touch-made click
    // and the later motion to 30 are dropped.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, DeviceEventKind::Touch);
    EXPECT_EQ(events[0].device, SdlInputBackend::kMouseFinger);
    EXPECT_EQ(events[0].phase, TouchPhase::Began);
    EXPECT_EQ(events[0].position.x, 10.0f);
    EXPECT_EQ(events[1].phase, TouchPhase::Moved);
    EXPECT_EQ(events[1].position.x, 15.0f);
    EXPECT_EQ(events[2].phase, TouchPhase::Ended);
}

TEST_F(SdlDevicesTest, FingersAreNumberedFromZeroAndReused) {
    auto finger = [](Uint32 type, SDL_FingerID id) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = 0.5f;
        event.tfinger.y = 0.25f;
        return event;
    };
    // 7001 gets number 0 and 7002 gets 1; lifting 7001 frees 0, which 7003 then takes. The lift
    // itself still carries the number it gives up.
    Push(finger(SDL_FINGERDOWN, 7001));
    Push(finger(SDL_FINGERDOWN, 7002));
    Push(finger(SDL_FINGERUP, 7001));
    Push(finger(SDL_FINGERDOWN, 7003));
    auto events = Poll();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].device, 0);
    EXPECT_EQ(events[1].device, 1);
    EXPECT_EQ(events[2].device, 0);
    EXPECT_EQ(events[2].phase, TouchPhase::Ended);
    EXPECT_EQ(events[3].device, 0); // the freed number
}

TEST_F(SdlDevicesTest, QuitReachesTheRuntime) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    int seen = 0;
    // The lambda holds a reference to the local seen, so no poll may run once this test body has
    // returned.
    listeners.Add(this, [&](const SDL_Event&) { ++seen; });
    Poll();
    EXPECT_TRUE(world.runtime().quitRequested());
    EXPECT_EQ(seen, 1);
}

TEST_F(SdlDevicesTest, VirtualPadIsPluggedInPressedAndUnplugged) {
    // Returns a device index, which is what detaching needs later; the events carry the joystick's
    // instance id instead.
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) GTEST_SKIP() << "no virtual joysticks: " << SDL_GetError();
    auto events = Poll();
    auto added = std::find_if(events.begin(), events.end(),
                              [](const DeviceEvent& e) { return e.kind == DeviceEventKind::GamepadAdded; });
    ASSERT_NE(added, events.end());
    int id = added->device;
    // SDL finds only opened joysticks by instance id, so a non-null result also shows that the
    // backend opened the pad.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32767); // pushed up
    // Makes SDL turn the virtual state set above into events, ready for the next Poll.
    SDL_JoystickUpdate();
    events = Poll();
    bool south = false, up = false;
    // Looks for the two expected events instead of counting, as the pad may report other controls
    // as well.
    for (const DeviceEvent& e : events) {
        if (e.kind == DeviceEventKind::GamepadButton && e.control == SDL_CONTROLLER_BUTTON_A && e.value == 1.0f)
            south = true;
        if (e.kind == DeviceEventKind::GamepadAxis && e.control == SDL_CONTROLLER_AXIS_LEFTY && e.value > 0.99f)
            up = true;
    }
    EXPECT_TRUE(south);
    EXPECT_TRUE(up); // SDL's downward Y comes out upward
    SDL_JoystickDetachVirtual(index);
    events = Poll();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [&](const DeviceEvent& e) {
        return e.kind == DeviceEventKind::GamepadRemoved && e.device == id;
    }));
}
