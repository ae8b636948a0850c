/// A bee in a picture story. The scene says how it feels, stands, looks and moves, and the puppet does the acting.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Use the templates "Prefabs/Story/Doda" and "Prefabs/Story/Viduza". An animation may change any of the four
/// directions at any time: the limbs ease into the new pose.
class StoryPuppet : public Component {
public:
    /// Each has a face in Textures/Story/Moods.css.
    enum class Mood { Calm, Glad, Content, Startled, Worried, Sad, Stern, Straining, Wry, Sleeping };
    enum class Pose { Rest, Slump, Hold, Point, Raise, Cheer, Shrug, Reach, Sit, Lean };
    enum class Look { Ahead, Left, Right, Up, UpLeft, UpRight, Down, DownLeft, DownRight };
    enum class Gait { Still, Walk, Run, Fly };

    static void Describe(Fields<StoryPuppet>& fields);

    /// Moves the mouth for that many seconds.
    void Talk(float seconds) { _talkTime = seconds; }

    Mood mood = Mood::Calm;
    Pose pose = Pose::Rest;
    Look look = Look::Ahead;
    Gait gait = Gait::Still;

private:
    /// What the directions come to. Angles are degrees: arms outwards from hanging, feelers and wings drooping.
    struct Stance {
        Vec2 arms{0.f};  ///< Left and right.
        Vec2 gaze{0.f};  ///< From -1 to 1.
        float headTilt = 0.f;
        float droop = 0.f;
        float sitting = 0.f;  ///< This and the next run from 0 to 1.
        float flying = 0.f;
        float stride = 0.f;  ///< 1 for a walk.
    };

    void OnEnable() override;
    void OnLateUpdate() override;

    Stance Directed() const;
    void EaseTowards(const Stance& target, float share);
    void PlaceBody();
    void PlaceHead();
    void ShowFace();
    Transform& Part(std::string_view name) const;

    std::string _bee;  ///< "Doda" or "Viduza": whose eyes to use.
    Stance _stance;
    float _clock = 0.f;
    float _stepPhase = 0.f;  ///< Radians.
    float _talkTime = 0.f;
};

}  // namespace game
