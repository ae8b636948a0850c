/*
 * Runs driver scripts line by line against a game session. Execute looks each command up in a
 * table, checks its argument count and calls its handler, which acts through the session's Hands,
 * looks through Eyes and lets game time pass by playing frames. Handlers report failure by
 * throwing, and the stack of running lines then tells where it happened. Included scripts go
 * through Run again and share that stack.
 */
#include "driver/program/Interpreter.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "driver/program/Eyes.h"
#include "engine/window/Screen.h"

namespace driver {

using namespace engine;

namespace {

constexpr float kDrawSpeed = 20.f;  ///< World units a second.
constexpr float kPatience = 60.f;   ///< Seconds.
/// Seconds that `click` waits for its object, which may be on a screen that is still opening.
constexpr float kClickPatience = 5.f;
/// How near its point, in world units, an object must come for `when` to see it pass.
constexpr float kPassingDistance = 0.6f;
// Counts nested scripts, the first one included: the sixteenth still runs and a seventeenth is
// refused.
constexpr size_t kDeepestInclude = 16;
// Stands for no upper limit on the number of arguments.
constexpr size_t kAny = 10'000;

// The arguments are evaluated even when the check holds, so they must be valid to compute in
// either case.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> failure, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(failure, std::forward<Args>(args)...));
}

// Only the object's position counts, not its extent. A missing object is not on the screen.
bool IsOnScreen(const std::string& object) {
    const std::optional<Vec2> point = Eyes::ScreenPositionOf(object);
    return point && Rect{Vec2(0.f), Vec2(Screen::Size())}.Contains(*point);
}

}  // namespace

void Interpreter::Run(const std::filesystem::path& script) {
    Require(_running.size() < kDeepestInclude, "scripts include each other without end");
    for (const Line& line : ReadScript(script)) {
        // Popped only after success: when Execute throws, the line stays on the stack, along with
        // the lines that included it, for Where to describe.
        _running.push_back(line);
        Execute(line);
        _running.pop_back();
    }
}

// Lists the innermost line first, then each including line after "  from ". It is empty when no
// line is running.
std::string Interpreter::Where() const {
    std::string where;
    for (auto line = _running.rbegin(); line != _running.rend(); ++line) {
        where += fmt::format("{}{}\n", where.empty() ? "" : "  from ", line->Describe());
    }
    return where;
}

void Interpreter::Execute(const Line& line) {
    struct Command {
        void (Interpreter::*run)(const Line&);
        size_t fewest, most;
        std::string_view arguments;
    };
    // The counts here are what lets handlers index their required arguments unchecked. Raising or
    // lowering one means looking at its handler too.
    static const std::map<std::string, Command> commands{
        {"wait", {&Interpreter::Wait, 1, 1, "SECONDS"}},
        {"until", {&Interpreter::Until, 1, 2, "STATE [SECONDS]"}},
        {"when", {&Interpreter::When, 3, 3, "OBJECT X Y"}},
        {"draw", {&Interpreter::Draw, 4, kAny, "X Y X Y ..."}},
        {"tap", {&Interpreter::Hold, 2, 2, "X Y"}},
        {"hold", {&Interpreter::Hold, 2, 4, "X Y SECONDS [FILE.png], or OBJECT SECONDS"}},
        {"click", {&Interpreter::Click, 1, kAny, "OBJECT"}},
        {"key", {&Interpreter::PressKey, 1, 2, "NAME [SECONDS]"}},
        {"type", {&Interpreter::Type, 1, 1, "TEXT"}},
        {"pad", {&Interpreter::PressButton, 1, 2, "BUTTON [SECONDS]"}},
        {"stick", {&Interpreter::Stick, 3, 3, "X Y SECONDS"}},
        {"resize", {&Interpreter::Resize, 2, 2, "WIDTH HEIGHT"}},
        {"focus", {&Interpreter::Focus, 1, 1, "on|off"}},
        {"shot", {&Interpreter::Shot, 1, 1, "FILE.png"}},
        {"expect", {&Interpreter::Expect, 2, kAny, "state|scene|open|text|shown ARGUMENT, or expect pref KEY [VALUE]"}},
        {"include", {&Interpreter::Include, 1, 1, "FILE"}},
        {"if", {&Interpreter::If, 2, 2, "OBJECT FILE"}},
    };
    const auto found = commands.find(line.command);
    Require(found != commands.end(), "unknown command \"{}\"", line.command);
    const Command& command = found->second;
    Require(line.arguments.size() >= command.fewest && line.arguments.size() <= command.most, "usage: {} {}",
            line.command, command.arguments);
    (this->*command.run)(line);
}

void Interpreter::Wait(const Line& line) {
    _session.Play(line.Seconds(0));
}

void Interpreter::Until(const Line& line) {
    // Parsed before the wait, so a misspelt state fails at once and not after the whole patience
    // has run out.
    const State state = ParseState(line.arguments[0]);
    Await([state] { return Eyes::CurrentState() == state; }, line.Seconds(1, kPatience),
          fmt::format("still not {}", NameOf(state)));
}

/// An object passes a point at the moment it stops getting nearer, which also catches one that turns round there.
void Interpreter::When(const Line& line) {
    const Vec2 point = line.Point(1);
    std::optional<float> previous;
    bool wasNearing = false;
    const auto passes = [&] {
        const std::optional<Vec2> position = Eyes::WorldPositionOf(line.arguments[0]);
        if (!position) return false;
        const float distance = glm::distance(*position, point);
        const bool nearing = previous && distance < *previous;
        // With distances 2, 1, 0.4 and 0.5, the fourth frame passes: the object was nearing, no
        // longer is, and its last distance of 0.4 is within 0.6. An object that stops there passes
        // too. Reading previous is sound because wasNearing is true only once it has been set.
        const bool passed = wasNearing && !nearing && *previous <= kPassingDistance;
        previous = distance;
        wasNearing = nearing;
        return passed;
    };
    Await(passes, kPatience, fmt::format("no object \"{}\" has passed there", line.arguments[0]));
    // The player's reaction time, spent before the next command runs.
    _session.Play(_late);
}

/// Every listed point gets a frame of its own, so that the stroke has the same shape at any frame rate.
void Interpreter::Draw(const Line& line) {
    // Execute has already asked for four arguments, so an even count means at least two points.
    Require(line.arguments.size() % 2 == 0, "the last point has no Y");
    Vec2 pen = line.Point(0);
    PressAt(Eyes::WorldToScreen(pen));
    for (size_t i = 2; i < line.arguments.size(); i += 2) {
        // The loop ends only when the pen equals the goal exactly, so MoveTowards has to land on
        // it without overshooting. At 60 frames a second a step is 20 / 60, about a third of a
        // unit. A point repeated in the list takes no frame.
        for (const Vec2 goal = line.Point(i); pen != goal; _session.PlayFrame()) {
            pen = MoveTowards(pen, goal, kDrawSpeed * _session.FrameSeconds());
            // Converted anew each frame, so the stroke keeps its place in the world even if the
            // camera moves.
            _session.GetHands().MovePointer(Eyes::WorldToScreen(pen));
        }
    }
    Release();
}

// Serves "tap X Y" as well as both forms of "hold". Two arguments after "hold" are read as an
// object and seconds, never as a point.
void Interpreter::Hold(const Line& line) {
    // A button on the screen has no place in the world, so it is held by its name.
    if (line.command == "hold" && line.arguments.size() == 2) {
        const std::string& name = line.arguments[0];
        Await([&name] { return IsOnScreen(name); }, kClickPatience,
              fmt::format("no active object \"{}\" is on the screen", name));
        // Safe to dereference because no frame is played between the successful check and this
        // second lookup. The position is taken once, so the press does not follow an object that
        // moves.
        PressAt(*Eyes::ScreenPositionOf(name));
        _session.Play(line.Seconds(1));
        return Release();
    }
    const float seconds = line.Seconds(2);
    PressAt(Eyes::WorldToScreen(line.Point(0)));
    _session.Play(seconds);
    // What shows only while something is held needs its picture before the release.
    if (line.arguments.size() > 3) _session.SaveScreenshot(line.arguments[3]);
    Release();
}

void Interpreter::Click(const Line& line) {
    // The name is the rest of the line, which is why "click" takes any number of arguments.
    const std::string name = line.Rest(0);
    Await([&name] { return IsOnScreen(name); }, kClickPatience,
          fmt::format("no active object \"{}\" is on the screen", name));
    PressAt(*Eyes::ScreenPositionOf(name));
    Release();
}

void Interpreter::PressKey(const Line& line) {
    _session.GetHands().SetKeys(line.arguments[0], true);
    // Held for at least one frame, so that the game gets to run with the key down even when no
    // time is given.
    _session.Play(std::max(line.Seconds(1), _session.FrameSeconds()));
    _session.GetHands().SetKeys(line.arguments[0], false);
    _session.PlayFrame();
}

/// Each character is the key of that name, pressed for a frame and let go, as a typist's fingers go.
void Interpreter::Type(const Line& line) {
    // Each character must be a name SDL knows: a space, whose key is called "Space", is refused
    // with an exception. The character itself goes out as text, so "A" is typed as a capital
    // without Shift.
    for (const char character : line.arguments[0]) {
        const std::string key(1, character);
        _session.GetHands().SetKey(key, true);
        _session.PlayFrame();
        _session.GetHands().SetKey(key, false);
        _session.PlayFrame();
    }
}

void Interpreter::PressButton(const Line& line) {
    _session.GetHands().SetButton(line.arguments[0], true);
    // At least one frame here as well, or press and release would reach the game together.
    _session.Play(std::max(line.Seconds(1), _session.FrameSeconds()));
    _session.GetHands().SetButton(line.arguments[0], false);
    _session.PlayFrame();
}

void Interpreter::Stick(const Line& line) {
    _session.GetHands().SetStick(line.Point(0));
    _session.Play(line.Seconds(2));
    // The stick stays where it was put until told otherwise, so it is centred again before the
    // command ends.
    _session.GetHands().SetStick({0.f, 0.f});
    _session.PlayFrame();
}

void Interpreter::Resize(const Line& line) {
    _session.GetHands().ResizeWindow(line.Point(0));
    // The frame lets the game handle the new size before the next command looks at it.
    _session.PlayFrame();
}

void Interpreter::Focus(const Line& line) {
    Require(line.arguments[0] == "on" || line.arguments[0] == "off", "usage: focus on|off");
    _session.GetHands().SetFocus(line.arguments[0] == "on");
    _session.PlayFrame();
}

void Interpreter::Shot(const Line& line) {
    _session.SaveScreenshot(line.arguments[0]);
}

// Looks once, at this moment, without waiting; a script that needs time to pass puts "until" or
// "wait" before it. Scene and screen names must match in full, while a text need only contain the
// wanted words.
void Interpreter::Expect(const Line& line) {
    const std::string& kind = line.arguments[0];
    const std::string wanted = line.Rest(1);
    if (kind == "state") {
        Require(Eyes::CurrentState() == ParseState(wanted), "the state is {}", NameOf(Eyes::CurrentState()));
    } else if (kind == "scene") {
        const std::vector<std::string> scenes = Eyes::LoadedScenes();
        Require(std::ranges::count(scenes, wanted) > 0, "that scene is not loaded");
    } else if (kind == "open") {
        const std::vector<std::string> screens = Eyes::OpenScreens();
        Require(std::ranges::count(screens, wanted) > 0, "the open screens are [{}]", fmt::join(screens, ", "));
    } else if (kind == "text") {
        const std::vector<std::string> texts = Eyes::VisibleTexts();
        const auto shows = [&wanted](const std::string& text) { return text.find(wanted) != std::string::npos; };
        Require(std::ranges::any_of(texts, shows), "the visible texts are [{}]", fmt::join(texts, " | "));
    } else if (kind == "shown") {
        Require(IsOnScreen(wanted), "no active object \"{}\" is on the screen", wanted);
    } else {
        // Every other word ends up in this branch, so this check also catches unknown kinds.
        Require(kind == "pref", "expect state, scene, open, text, shown, or pref KEY [VALUE]");
        const std::optional<std::string> value = Eyes::Preference(line.arguments[1]);
        // Without a value, the preference must not be there at all.
        const std::optional<std::string> expected =
            line.arguments.size() > 2 ? std::optional(line.Rest(2)) : std::nullopt;
        // Compared as text, so a stored integer 3 equals "3". Two empty optionals are equal, which
        // is how an absent preference passes.
        Require(value == expected, "the preference is {}", value.value_or("not set"));
    }
}

void Interpreter::Include(const Line& line) {
    Run(line.Script(0));
}

void Interpreter::If(const Line& line) {
    // Asks once whether the object exists in the world, on the screen or not; without it the
    // script is skipped and nothing fails.
    if (Eyes::WorldPositionOf(line.arguments[0])) Run(line.Script(1));
}

/// The pointer arrives a frame before it presses, as a mouse must, so that what lies under it is hovered first.
void Interpreter::PressAt(Vec2 screenPoint) {
    _session.GetHands().MovePointer(screenPoint);
    _session.PlayFrame();
    _session.GetHands().PressPointer();
    // Plays a frame with the pointer down, so even a click that is released straight afterwards is
    // seen as held.
    _session.PlayFrame();
}

void Interpreter::Release() {
    _session.GetHands().ReleasePointer();
    _session.PlayFrame();
}

// The condition is checked before the deadline, so one that already holds costs no frame and one
// that comes true on the last frame still counts. With 0 seconds it gets a single look. Time is
// the session's own, which advances with the frames played here.
void Interpreter::Await(const std::function<bool()>& condition, float seconds, std::string_view failure) {
    for (const double deadline = _session.Seconds() + seconds; !condition(); _session.PlayFrame()) {
        Require(_session.Seconds() < deadline, "{} after {} s", failure, seconds);
    }
}

}  // namespace driver
