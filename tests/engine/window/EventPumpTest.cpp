/*
 * Drives the window's event pump with simulated pointer, key and pad input, and checks what Input
 * and Screen then report. Hands sends the events; Frame polls the pump before it steps the world,
 * so what was sent before a Frame can be read right after it.
 */
#include "engine/window/EventPump.h"

#include "driver/program/Hands.h"
#include "engine/input/Input.h"
#include "engine/window/Display.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class EventPumpTest : public WorldTest {
protected:
    void Frame() {
        pump.Poll();
        StepFrames();
    }

    Display display{{800, 600}};
    EventPump pump;
    driver::Hands hands{/*touchScreen=*/false};
};

TEST_F(EventPumpTest, TheMouseAndAFingerArriveAsTheSameTouch) {
    for (const bool touchScreen : {false, true}) {
        driver::Hands pointer(touchScreen);
        pointer.MovePointer({200, 150});
        pointer.PressPointer();
        pointer.ReleasePointer();
        Frame();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches().front().position, Vec2(200, 150));
        EXPECT_TRUE(Input::MousePressed());
        EXPECT_EQ(Input::LastDevice(), touchScreen ? InputDevice::Touch : InputDevice::Mouse);
        // Press and release both went out before the first poll, yet the press shows after that
        // frame and the release after this one, so a quick click is not lost.
        Frame();
        EXPECT_TRUE(Input::MouseReleased());
    }
}

TEST_F(EventPumpTest, AltEnterSwitchesFullScreenAndIsNotEnter) {
    for (const bool fullScreen : {true, false}) {
        hands.SetKeys("Left Alt+Return", true);
        Frame();
        EXPECT_EQ(Screen::IsFullScreen(), fullScreen);
        EXPECT_FALSE(Input::Pressed("Enter"));
        hands.SetKeys("Left Alt+Return", false);
    }
    // Full screen went on and off again, and the window has its first size back.
    EXPECT_EQ(Screen::Size(), IVec2(800, 600));
}

TEST_F(EventPumpTest, APadWorksOncePluggedInAndLetsGoWhenPulledOut) {
    hands.SetStick({0.f, 1.f});
    hands.SetButton("righttrigger", true);
    Frame();
    EXPECT_NEAR(Input::Axis("Vertical"), 1.f, 1e-3f);
    EXPECT_TRUE(Input::Pressed("Boost"));
    EXPECT_EQ(Input::LastDevice(), InputDevice::Gamepad);

    SDL_JoystickDetachVirtual(SDL_NumJoysticks() - 1);
    Frame();
    // The stick was still pushed to 1 when the pad went, so the zero comes from the unplugging.
    EXPECT_EQ(Input::Axis("Vertical"), 0.f);
    EXPECT_TRUE(Input::Released("Boost"));
}

}  // namespace
}  // namespace engine
