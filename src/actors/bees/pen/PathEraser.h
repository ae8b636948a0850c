/// Cuts a path where a finger, or the pen's "StopSelection", is held down, and hands it back to be drawn on.
#pragma once

#include <optional>

#include "engine/input/Touch.h"
#include "engine/scene/Template.h"
#include "level/objects/IngameInitializable.h"

namespace game {

class BeeScript;

class PathEraser : public IngameInitializable {
public:
    /// Seconds after which a press of the pen's button shows the marker: it has no tap to be told apart from.
    static constexpr float BUTTON_PRESS_TIME_TO_ERASE = 0.05f;

    static void Describe(Fields<PathEraser>& fields);

    Template pingPrefab;              ///< The marker that pulses under a held finger.
    float TimeToErase = 2.f;          ///< Seconds. A tutorial may change it for the next erase.
    float EraseDistThreshold = 10.f;  ///< World units from the nearest path.
    float pingDelay = 0.5f;           ///< Seconds before the marker shows.
    float pressureThreshold = 0.8f;   ///< Only carried by scenes.
    bool canErase = true;             ///< False from an erase until that press ends.

    void OnInitialize() override;
    void OnPostRestart() override {}

    /// Cuts the nearer path at its point nearest to `refPt`, when that is within reach.
    void Erase(Vec3 refPt);
    bool AtLeastOnePathIsValid() const;
    void SetPingLayer();

    // The pen's button and cursor, in screen pixels. The getters clear what they report.
    void SetManualMouseDown(Vec2 position);
    void SetManualMouseUp(Vec2 position);
    bool GetManualMouseDown() { return std::exchange(_manualMouseDown, false); }
    bool GetManualMouseUp() { return std::exchange(_manualMouseUp, false); }
    void OnCursorUpdate(Vec3 cursorPos) { _manualMousePos = Vec2(cursorPos); }
    bool IsHardPress(const Touch&) const { return false; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void FollowTouch(const Touch& touch);
    void FollowButton();
    void Hold(Vec2 screenPoint, float markerDelay);
    void Release();

    Ref<BeeScript> _blueBee, _redBee;
    Ref<Object> _ping;
    float _defaultTimeToErase = 2.f;
    float _timeElapsed = 0.f;
    bool _touchDown = false;
    bool _buttonDown = false;
    bool _manualMouseDown = false, _manualMouseUp = false;
    Vec2 _manualMousePos{0.f};
};

}  // namespace game
