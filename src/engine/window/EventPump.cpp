/*
 * Drains SDL's event queue on each Poll and turns the events into calls on the input devices, the
 * current Display or the World. The Translator does the work: it picks a handler by event type,
 * converts positions into pixels from the bottom left corner, and hands what it does not know to
 * Gamepads. It also remembers focus and minimising from the window events, for the pump's two
 * queries. Before the queue is read, Poll brings SDL's text input in line with what the devices
 * ask for.
 */
#include "engine/window/EventPump.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"
#include "engine/window/Display.h"
#include "engine/window/Gamepads.h"

namespace engine {
namespace {

// HandleKey casts scancodes straight to Key, so the two enums must agree in value; these samples
// stop the build if they drift apart.
static_assert(static_cast<int>(Key::Space) == SDL_SCANCODE_SPACE);
static_assert(static_cast<int>(Key::UpArrow) == SDL_SCANCODE_UP);
static_assert(static_cast<int>(Key::RightAlt) == SDL_SCANCODE_RALT);

/// The mouse is reported in points from the top left corner.
Vec2 MouseToScreen(int x, int y) {
    // At a density of 2 on a picture 1440 pixels high, a mouse at y = 100 is 200 pixels down,
    // which gives 1240 from the bottom.
    const Vec2 pixels = Vec2(x, y) * Display::Current().PixelDensity();
    return {pixels.x, static_cast<float>(Screen::Height()) - pixels.y};
}

/// Fingers are reported in fractions of the window from the top left corner.
Vec2 FingerToScreen(const SDL_TouchFingerEvent& finger) {
    // On a 1280 x 720 picture, a finger at (0.5, 0.25) lands at (640, 540).
    return Vec2(finger.x, 1.f - finger.y) * Vec2(Screen::Size());
}

bool IsAltEnter(const SDL_Keysym& key) {
    return (key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER) && (key.mod & KMOD_ALT);
}

}  // namespace

// Kept behind a pointer, so that the header needs neither SDL nor the gamepads.
class EventPump::Translator {
public:
    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return World::RequestQuit();
            case SDL_WINDOWEVENT: return HandleWindow(event.window);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return HandleKey(event.key);
            case SDL_TEXTINPUT: return _devices.ReportText(event.text.text);
            case SDL_MOUSEMOTION:
                // Any movement brings back a pointer that was hidden, before the move itself is
                // reported.
                Screen::SetCursorVisible(true);
                return _devices.ReportMouseMove(MouseToScreen(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
            case SDL_MOUSEWHEEL: return _devices.ReportWheel({event.wheel.preciseX, event.wheel.preciseY});
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return HandleFinger(event.tfinger);
            default: return _gamepads.Handle(event, _devices);
        }
    }

    /// Input methods swallow keys while text input is on, so it is on only while a text field wants it.
    void FollowTextEntry() {
        // SDL's text input belongs to its video subsystem, so without one there is nothing to
        // switch. When the wish and the state already agree, SDL is left alone.
        if (!SDL_WasInit(SDL_INIT_VIDEO) || _devices.textEntry == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        _devices.textEntry ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    bool hasFocus = true;
    bool isMinimised = false;

private:
    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: Display::Current().OnResized({event.data1, event.data2}); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus = true; break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                hasFocus = false;
                // A key let go while another window has the focus may not be reported here, so
                // everything held is released now.
                _devices.ReleaseAll();
                break;
            case SDL_WINDOWEVENT_MINIMIZED: isMinimised = true; break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: isMinimised = false; break;
        }
    }

    void HandleKey(const SDL_KeyboardEvent& event) {
        const bool down = event.state == SDL_PRESSED;
        const auto key = static_cast<Key>(event.keysym.scancode);
        // Scancodes beyond the Key enum are dropped before they can index the devices below.
        if (key >= Key::Count) return;
        // Repeats of Alt+Enter are swallowed too, so holding it switches once and Enter is not
        // reported as pressed. Its release still goes through to the devices.
        if (down && IsAltEnter(event.keysym)) {
            if (!event.repeat) Screen::SetFullScreen(!Screen::IsFullScreen());
        } else if (!event.repeat || _devices[key].Held()) {
            // A repeat passes only while the devices hold the key. After a loss of focus, or an
            // Alt+Enter whose Alt is let go first, a key that is still down therefore does not
            // come back as a new press.
            _devices.ReportKey(key, down);
        }
    }

    void HandleMouseButton(const SDL_MouseButtonEvent& event) {
        // SDL numbers left, middle and right 1 to 3; the side buttons come after them and are
        // ignored.
        if (event.button > SDL_BUTTON_RIGHT) return;
        const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                                   : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                      : MouseButton::Middle;
        _devices.ReportMouseButton(button, event.state == SDL_PRESSED, MouseToScreen(event.x, event.y));
    }

    void HandleFinger(const SDL_TouchFingerEvent& event) {
        // Fingers on a laptop's touchpad move the mouse; they are not on the screen.
        if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
        const Vec2 position = FingerToScreen(event);
        if (event.type == SDL_FINGERDOWN) _devices.ReportFingerDown(event.fingerId, position);
        if (event.type == SDL_FINGERMOTION) _devices.ReportFingerMove(event.fingerId, position);
        if (event.type == SDL_FINGERUP) _devices.ReportFingerUp(event.fingerId, position);
    }

    Devices& _devices = InputSystem::GetDevices();
    Gamepads _gamepads;
};

EventPump::EventPump() : _translator(std::make_unique<Translator>()) {
    // The devices mirror touches and the mouse themselves; SDL's own copies would arrive as second presses.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// Defined here because unique_ptr needs the complete Translator to delete it.
EventPump::~EventPump() = default;

// A field that took or lost the focus since the last poll has its text input switched before the
// waiting events are handled.
void EventPump::Poll() {
    _translator->FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event);) _translator->Handle(event);
}

bool EventPump::HasFocus() const {
    return _translator->hasFocus;
}

bool EventPump::IsMinimised() const {
    return _translator->isMinimised;
}

}  // namespace engine
