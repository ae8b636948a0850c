/*
 * Tests the path from reported events to named actions. Reports pile up in Devices until Advance
 * turns them into the state of one frame, and ActionMap then reads that state for its actions and
 * axes. Events that arrive within one frame may be spread over several, so that a quick press is
 * not lost.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/input/ActionMap.h"

namespace engine {
namespace {

using enum TouchPhase;

/// Advances until nothing is down, and lists the touches of every frame in turn.
std::vector<std::pair<TouchPhase, float>> PlayOut(Devices& devices) {
    std::vector<std::pair<TouchPhase, float>> seen;
    // Ends at the first frame without touches, so the caller must have reported a release for each
    // press. At each frame the left button and the pointer are checked against the one touch.
    for (devices.Advance(); !devices.Touches().empty(); devices.Advance()) {
        EXPECT_EQ(devices.Touches().size(), 1u);
        const Touch& touch = devices.Touches().front();
        EXPECT_EQ(devices[MouseButton::Left].Pressed(), touch.phase == Began);
        EXPECT_EQ(devices[MouseButton::Left].Released(), touch.IsOver());
        EXPECT_EQ(devices.PointerPosition(), touch.position);
        seen.emplace_back(touch.phase, touch.position.x);
    }
    return seen;
}

TEST(Devices, AFlickAndAClickInsideOneFrameLoseNothing) {
    Devices devices;
    devices.ReportMouseButton(MouseButton::Left, true, {1, 0});
    devices.ReportMouseMove({5, 0});
    devices.ReportMouseButton(MouseButton::Left, false, {9, 0});
    devices.ReportFingerDown(7, {20, 0});
    devices.ReportFingerUp(7, {20, 0});

    // Five reports become five frames. The moves to 5 and 9 merge into one Moved at 9, and the
    // release waits a frame. The finger begins after the mouse has ended, and has no Moved since
    // it stayed at 20.
    const decltype(PlayOut(devices)) expected{{Began, 1}, {Moved, 9}, {Ended, 9}, {Began, 20}, {Ended, 20}};
    EXPECT_EQ(PlayOut(devices), expected);
}

TEST(Devices, OnlyTheFirstFingerIsTheMouseButton) {
    Devices devices;
    devices.ReportFingerDown(1, {1, 1});
    devices.Advance();
    devices.ReportFingerDown(2, {2, 2});
    devices.Advance();
    EXPECT_EQ(devices.Touches().size(), 2u);
    // The button went down with the first finger a frame earlier, and the second must not press it
    // again.
    EXPECT_FALSE(devices[MouseButton::Left].Pressed());

    devices.ReportFingerUp(1, {1, 1});
    devices.Advance();
    EXPECT_TRUE(devices[MouseButton::Left].Released());
    devices.Advance();
    EXPECT_FALSE(devices[MouseButton::Left].Held());
    // The second finger is still down at (2, 2), but the pointer stays where the first one left
    // it.
    EXPECT_EQ(devices.PointerPosition(), Vec2(1, 1));
}

TEST(Devices, LosingTheFocusLetsGoOfEverything) {
    Devices devices;
    devices.ReportFingerDown(1, {1, 1});
    devices.ReportKey(Key::W, true);
    devices.ReportPadAxis(PadAxis::LeftX, 1.f);
    devices.Advance();
    devices.ReleaseAll();
    // The release takes effect with the next Advance. The touch is Canceled, not Ended, so it can
    // be told from a finger that was lifted.
    devices.Advance();
    EXPECT_EQ(devices.Touches().front().phase, Canceled);
    EXPECT_TRUE(devices[Key::W].Released());
    EXPECT_EQ(devices[PadAxis::LeftX], 0.f);
}

class ActionMapTest : public testing::Test {
protected:
    // Devices go first, since the actions are worked out from the state of the frame that has just
    // begun.
    void Frame() {
        devices.Advance();
        actions.Advance(devices);
    }

    Devices devices;
    // Right has both a key and a pad button, and the axis takes either the two actions or the
    // stick.
    ActionMap actions{Json::parse(R"({
        "actions": {"Left": {"keys": ["A"]}, "Right": {"keys": ["D"], "pad": ["dpright"]}},
        "axes": {"Horizontal": {"negative": "Left", "positive": "Right", "stick": "leftx"}}})")};
};

TEST_F(ActionMapTest, ATapShorterThanAFrameIsAPressAndThenARelease) {
    devices.ReportPadButton(PadButton::Right, true, InputDevice::PlayStationPad);
    // Both reports come before the first frame, yet the press fills that one and the release moves
    // to the next. The axis follows the action, and is 1 for the frame of the press.
    devices.ReportPadButton(PadButton::Right, false, InputDevice::PlayStationPad);
    Frame();
    EXPECT_TRUE(actions.Action("Right").Pressed());
    EXPECT_EQ(actions.Axis("Horizontal"), 1.f);
    EXPECT_EQ(devices.LastUsed(), InputDevice::PlayStationPad);
    Frame();
    EXPECT_TRUE(actions.Action("Right").Released());
}

TEST_F(ActionMapTest, ADriftingStickAndTypedLettersMoveNothing) {
    // While text is being entered, the A key does not count as Left. A deflection of 0.15 is too
    // small to move the axis, and also too small to make the pad the device last used, although it
    // was reported last.
    devices.textEntry = true;
    devices.ReportKey(Key::A, true);
    devices.ReportPadAxis(PadAxis::LeftX, 0.15f);
    Frame();
    EXPECT_EQ(actions.Axis("Horizontal"), 0.f);
    EXPECT_EQ(devices.LastUsed(), InputDevice::Keyboard);
}

TEST_F(ActionMapTest, UnknownNamesAreRefused) {
    EXPECT_THROW(actions.Action("Jump"), std::runtime_error);
    // A misspelt key is refused as soon as the map is made, with the wrong name in the message.
    EXPECT_THAT([] { ActionMap(Json::parse(R"({"actions": {"Go": {"keys": ["Spcae"]}}, "axes": {}})")); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Spcae")));
}

}  // namespace
}  // namespace engine
