/// Carries the desktop's events to the input devices and the display.
#pragma once

#include <memory>

namespace engine {

class EventPump {
public:
    EventPump();
    ~EventPump();

    /// Handles every event that has arrived.
    void Poll();

    bool HasFocus() const;
    bool IsMinimised() const;

private:
    class Translator;
    std::unique_ptr<Translator> _translator;
};

}  // namespace engine
