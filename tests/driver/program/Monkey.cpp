/*
 * Plays the game with random input for a given time, then tries to get back to the map. Play picks
 * one weighted action after another, and FindTheMap chooses more purposeful ones until the map, an
 * authoring scene or a quit ends its search. Both work through small gestures such as Stroke and
 * Tap, which play frames themselves, so time passes inside an action as well as between actions.
 * Every choice draws from the one generator, so adding or removing a single roll changes all that
 * follows for the same seed.
 */
#include "driver/program/Monkey.h"

#include <fmt/format.h>

#include "actors/bees/BeeScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/Screen.h"
#include "level/goals/EndPointScript.h"

namespace driver {

using namespace engine;

namespace {

// Alt+Return switches full screen; the letters are the second set of arrows.
constexpr std::array kKeys{
    "Return",     "Return",      "Space",        "Space",          "Escape",   "Tab", "Backspace", "Up", "Up",
    "Down",       "Left",        "Right",        "Up+Left",        "Up+Right", "W",   "A",         "S",  "D",
    "Left Shift", "Right Shift", "Keypad Enter", "Left Alt+Return"};
// Pick gives each entry the same chance, so a repeated one comes up more often: "a" in 2 of 13
// picks.
constexpr std::array kPadButtons{"a",
                                 "a",
                                 "b",
                                 "x",
                                 "y",
                                 "start",
                                 "dpup",
                                 "dpdown",
                                 "dpleft",
                                 "dpright",
                                 "righttrigger",
                                 "leftshoulder",
                                 "rightshoulder"};
// Width and height: wide, tall and square shapes, so that layouts are tried in each of them.
constexpr std::array<IVec2, 6> kWindows{{{1280, 720}, {2560, 1080}, {1024, 768}, {720, 1280}, {720, 1600}, {400, 400}}};
/// Longer than the longest story.
constexpr double kPatienceSeconds = 240.;

/// The authoring tools lead nowhere else, by design: there the monkey only plays.
constexpr std::array kAuthoringScenes{"MapPainter", "LevelCreatorScene"};

bool IsOpen(std::string_view screen) {
    return std::ranges::count(Eyes::OpenScreens(), screen) > 0;
}

bool InAnAuthoringScene() {
    return std::ranges::any_of(
        Eyes::LoadedScenes(), [](const std::string& scene) { return std::ranges::count(kAuthoringScenes, scene) > 0; });
}

/// The swipe menu stands in for the map, and its first page is where the map would be.
bool AtTheMap() {
    return Eyes::CurrentState() == State::Map || (IsOpen("SwipeThemeCanvas") && !IsOpen("SwipeStageCanvas"));
}

}  // namespace

void Monkey::Play(float seconds) {
    // The time is looked at between actions, so the last action and its pause may run past the
    // end.
    for (const double end = _session.Seconds() + seconds; _session.Seconds() < end && !World::IsQuitRequested();) {
        // Saying yes would end the run early.
        IsOpen("ExitMenuCanvas") ? Tap("Escape") : Act();
        // The cube makes short pauses common and long ones rare: a roll of 0.5 waits 0.25 s, one
        // of 0.9 about 1.46 s, and none waits longer than 2 s.
        const float patience = Roll(0.f, 1.f);
        _session.Play(2.f * patience * patience * patience);
    }
}

void Monkey::Act() {
    static constexpr std::array kActions{&Monkey::Scribble,        &Monkey::Scribble,     &Monkey::DrawForABee,
                                         &Monkey::DrawForABee,     &Monkey::DrawForABee,  &Monkey::PressAKey,
                                         &Monkey::PressAKey,       &Monkey::PressAKey,    &Monkey::PressAPadButton,
                                         &Monkey::PressAPadButton, &Monkey::ClickAButton, &Monkey::LeanTheStick,
                                         &Monkey::HoldOnABee};
    // Resizing and looking away get about one turn in a hundred each. The rest go to the table,
    // where repeats are weights: drawing for a bee holds 3 of its 13 places.
    const float chance = Roll(0.f, 1.f);
    (this->*(chance < 0.01f ? &Monkey::Resize : chance < 0.02f ? &Monkey::LookAway : Pick(kActions)))();
}

void Monkey::Scribble() {
    // One to four points; a single one makes a click.
    std::vector<Vec2> points(1 + _dice() % 4);
    for (Vec2& point : points) point = AnywhereOnScreen();
    Stroke(points);
}

/// Now and then this makes a whole path, which lets the rest of the play reach walking, losing and winning.
void Monkey::DrawForABee() {
    for (const game::BeeScript* bee : World::FindAll<game::BeeScript>()) {
        // The first bee that still lacks a path gets the stroke. The check for end points also
        // guards Pick, which would otherwise take a remainder by zero.
        if (bee->isValidPath || bee->EndPoints.empty() || !bee->MainCamera()) continue;
        const game::EndPointScript* crystal = Pick(bee->EndPoints);
        if (!crystal) continue;
        const Vec2 from = bee->GetTransform()->Position2D(),
                   to = crystal->GetTransform()->Position2D() - Vec2(0.f, 1.f);
        // The middle of the way is pushed sideways by up to 6 units, so that attempts differ. From
        // (0, 0) to a crystal at (4, 9) the stroke ends at (4, 8); its middle is (2, 4), and a
        // roll of -3 moves that to (-1, 4).
        const Vec2 via = Lerp(from, to, 0.5f) + Vec2(Roll(-6.f, 6.f), 0.f);
        return Stroke({Eyes::WorldToScreen(from), Eyes::WorldToScreen(via), Eyes::WorldToScreen(to)});
    }
    // Reached when no bee can be drawn for.
    Tap("Space");
}

/// A long press on a path erases it, and on a bee may pick it up again.
void Monkey::HoldOnABee() {
    const std::vector<game::BeeScript*> bees = World::FindAll<game::BeeScript>();
    if (bees.empty() || !bees.front()->MainCamera()) return Scribble();
    const game::BeeScript* bee = Pick(bees);
    const Vec3 place = Roll(0.f, 1.f) < 0.5f ? bee->PathEnd() : bee->GetTransform()->Position();
    _hands.MovePointer(Eyes::WorldToScreen(place));
    _hands.PressPointer();
    // The hold takes anything up to 2 s, so both short and long presses occur.
    _session.Play(Roll(0.f, 2.f));
    _hands.ReleasePointer();
}

void Monkey::ClickAButton() {
    const std::vector<Button*> buttons = World::FindAll<Button>();
    if (!buttons.empty()) Stroke({EventSystem::ScreenPositionOf(Pick(buttons)->GetObject())});
}

void Monkey::PressAKey() {
    // An entry with a plus is a chord; the same string goes to both calls, so whatever was pressed
    // is released.
    const std::string keys = Pick(kKeys);
    _hands.SetKeys(keys, true);
    _session.Play(Roll(0.f, 0.6f));
    _hands.SetKeys(keys, false);
}

void Monkey::PressAPadButton() {
    const std::string button = Pick(kPadButtons);
    _hands.SetButton(button, true);
    _session.Play(Roll(0.f, 0.4f));
    _hands.SetButton(button, false);
}

void Monkey::LeanTheStick() {
    _hands.SetStick({Roll(-1.f, 1.f), Roll(-1.f, 1.f)});
    _session.Play(Roll(0.1f, 1.f));
    _hands.SetStick({0.f, 0.f});
}

void Monkey::Resize() {
    _hands.ResizeWindow(Pick(kWindows));
}

void Monkey::LookAway() {
    // Focus is given back before returning, so the next action does not begin without it.
    _hands.SetFocus(false);
    _session.Play(Roll(0.f, 0.5f));
    _hands.SetFocus(true);
}

// Needs at least one point. The press and the release each get a frame, so the game can see them
// apart; with one point nothing moves between them, which makes a click.
void Monkey::Stroke(const std::vector<Vec2>& screenPoints) {
    _hands.MovePointer(screenPoints.front());
    _hands.PressPointer();
    _session.PlayFrame();
    for (size_t leg = 1; leg < screenPoints.size(); ++leg) {
        for (float along = 0.f; along < 1.f; _session.PlayFrame()) {
            // Each frame covers up to a tenth of the leg. The cap makes the last step land exactly
            // on the point and ends the loop: 0.97 plus 0.06 becomes 1.
            along = std::min(along + Roll(0.f, 0.1f), 1.f);
            _hands.MovePointer(Lerp(screenPoints[leg - 1], screenPoints[leg], along));
        }
    }
    _hands.ReleasePointer();
    _session.PlayFrame();
}

void Monkey::Tap(const std::string& keys) {
    // Down and up fall in separate frames, or the game could miss the press.
    for (const bool down : {true, false}) {
        _hands.SetKeys(keys, down);
        _session.PlayFrame();
    }
}

bool Monkey::ClickFirstOf(std::initializer_list<const char*> objects) {
    // The order is the preference: the first object that has a place on the screen is clicked and
    // the rest are not tried.
    for (const char* object : objects) {
        if (const std::optional<Vec2> place = Eyes::ScreenPositionOf(object)) {
            Stroke({*place});
            return true;
        }
    }
    return false;
}

Vec2 Monkey::AnywhereOnScreen() {
    // The size is read anew on each call, so the points stay inside the window after a resize.
    return Vec2(Screen::Size()) * Vec2{Roll(0.f, 1.f), Roll(0.f, 1.f)};
}

/// A tutorial cannot be left, and a step may want a path drawn, or one erased, or the bee picked again.
void Monkey::ObeyTutorial() {
    const game::BeeScript* bee = World::Find<game::BeeScript>();
    if (!bee) return Tap("Return");
    if (!bee->isValidPath) return DrawForABee();
    // With a valid path already drawn, an even chance picks its end or the bee, so repeated calls
    // come to try both.
    const Vec3 place = Roll(0.f, 1.f) < 0.5f ? bee->PathEnd() : bee->GetTransform()->Position();
    _hands.MovePointer(Eyes::WorldToScreen(place));
    _hands.PressPointer();
    _session.Play(1.f);
    _hands.ReleasePointer();
}

void Monkey::FindTheMap() {
    const double start = _session.Seconds(), end = _session.Seconds() + kPatienceSeconds;
    while (!AtTheMap() && !InAnAuthoringScene() && !World::IsQuitRequested()) {
        if (_session.Seconds() > end) {
            throw std::runtime_error(
                fmt::format("the map can no longer be reached; open: {}", fmt::join(Eyes::OpenScreens(), ", ")));
        }
        const float chance = Roll(0.f, 1.f);
        // One turn in five presses Escape whatever is open. The exit menu gets nothing else, since
        // confirming it would end the run.
        if (chance < 0.2f || IsOpen("ExitMenuCanvas")) {
            Tap("Escape");
        } else if (Eyes::CurrentState() == State::Tutorial) {
            ObeyTutorial();
        } else if (chance < 0.4f || !ClickFirstOf({"MapButton", "SkipButton", "Home/Button", "PauseButton"})) {
            Stroke({Vec2(Screen::Size()) * Vec2(0.5f, 0.02f)});
        }
        _session.Play(1.f);
    }
    // What a long run of many seeds adds up.
    fmt::print("Played {:.0f} s in all; {}\n", _session.Seconds(),
               InAnAuthoringScene()
                   ? "an authoring scene has no way to the map"
                   : fmt::format("the map was found {:.0f} s after the random play", _session.Seconds() - start));
}

}  // namespace driver
