/// The fixture for tests that work widgets as a player does.
#pragma once

#include "engine/input/InputSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "support/WorldTest.h"

// Input is reported to the devices rather than to the widgets, and frames are stepped after each
// report so that the game can respond to one change before the next arrives.
class WidgetTest : public WorldTest {
protected:
    static engine::Devices& Hands() { return engine::InputSystem::GetDevices(); }

    /// Active or not.
    static engine::Object* Named(std::string_view name) { return engine::Scenes::Active()->Holder()->FindBelow(name); }
    static engine::Vec2 Where(std::string_view name) { return engine::EventSystem::ScreenPositionOf(Named(name)); }

    // An empty string means that nothing is selected.
    static std::string Focus() {
        const engine::Object* selected = engine::EventSystem::Selected();
        return selected ? selected->Name() : "";
    }

    // Press, move and release fall in separate frames; the button stays down for 20 frames at the
    // destination.
    static void Drag(engine::Vec2 from, engine::Vec2 to) {
        Hands().ReportMouseButton(engine::MouseButton::Left, true, from);
        StepFrames();
        Hands().ReportMouseMove(to);
        StepFrames(20);
        Hands().ReportMouseButton(engine::MouseButton::Left, false, to);
        StepFrames(2);
    }

    // A drag that ends where it began, so a click takes 23 frames in all.
    static void Click(std::string_view name) { Drag(Where(name), Where(name)); }

    // Holds the key for two frames, then leaves two more after its release.
    static void Press(engine::Key key) {
        for (const bool down : {true, false}) {
            Hands().ReportKey(key, down);
            StepFrames(2);
        }
    }
};
