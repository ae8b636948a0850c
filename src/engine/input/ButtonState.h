/// One button, seen a frame at a time.
#pragma once

namespace engine {

/// Shows at most one change a frame, so that a click shorter than a frame is still a press followed by a release.
class ButtonState {
public:
    /// Records what the hardware reports; it shows from the next Advance on.
    void Report(bool down) {
        if (down == _reported) return;
        _reported = down;
        ++_changesToShow;
    }

    void Advance() {
        // Clicks that piled up during a stall count as one.
        while (_changesToShow > 3) _changesToShow -= 2;
        const bool changes = _changesToShow > 0;
        if (changes) --_changesToShow;
        Show(_held != changes);
    }

    /// Sets this frame's state directly, for a button that follows other buttons.
    void Show(bool held) {
        _changed = held != _held;
        _held = held;
    }

    void HidePress() { _changed = _changed && !_held; }

    bool Held() const { return _held; }
    bool Pressed() const { return _changed && _held; }
    bool Released() const { return _changed && !_held; }

private:
    bool _reported = false;
    bool _held = false;
    bool _changed = false;
    int _changesToShow = 0;
};

}  // namespace engine
