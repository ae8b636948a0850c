/// A controller's tracks and events, tied to the live fields and actions under one object.
#pragma once

#include <vector>

#include "engine/animation/AnimatedField.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Binding.h"

namespace engine {

class AnimationRig {
public:
    /// A track whose child or component is missing is left out with a warning. Throws `ResourceError`.
    AnimationRig(const AnimatorController& controller, Object& root);

    /// Makes `state` the one that is posed. What the last one changed and this one does not returns to rest.
    void Enter(int state);
    /// Writes the fields for `time` seconds into the state. `weight` rises from 0 to 1 while it blends in.
    /// A field that holds still is written once, so that a script or a tween may take it over.
    void Pose(float time, float weight, const AnimatorParameters& parameters);
    /// The state's events from `from` up to but not including `to`, in seconds.
    std::vector<Binding> EventsBetween(double from, double to) const;

private:
    struct Key {
        float time;
        Ease ease;
        Value value;
    };

    /// One for each field that any state animates.
    struct Channel {
        AnimatedField field;
        Value rest;                 ///< From before the animation took the field; empty while it leaves it alone.
        Value entered;              ///< From the moment the state was entered.
        const Key* held = nullptr;  ///< The key that the field was last set to exactly.
    };

    struct Track {
        size_t channel;
        std::string selector;
        std::vector<std::vector<Key>> cases;
    };

    struct State {
        std::vector<Track> tracks;
        std::vector<std::pair<float, Binding>> events;
    };

    State Bind(const AnimationState& source, Object& root);
    size_t ChannelOf(const AnimatedField& field);
    static void Write(Channel& channel, const std::vector<Key>& keys, float time, float weight);

    std::vector<Channel> _channels;
    std::vector<State> _states;
    int _state = 0;
};

}  // namespace engine
