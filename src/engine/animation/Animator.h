/// Plays a controller's states on its object and the objects below it, steered by named parameters.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationRig;
struct Binding;

/// Disabling the component holds it where it is; switching its object off sends it back to its first state.
class Animator final : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    const AnimatorControllerPtr& Controller() const { return _controller; }
    /// Starts over in the new controller's first state. Parameters that were set keep their values.
    void SetController(AnimatorControllerPtr controller);

    // A parameter that the controller does not use is kept, and changes nothing.
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { std::erase(_triggers, name); }

    /// Jumps into a state, some way through it. An unknown state is an error.
    void Play(std::string_view state, float normalizedTime = 0.f);
    bool IsInState(std::string_view state) const;
    /// How many times over the current state has played: 1 or more once it has played through.
    float NormalizedTime() const;

    /// 0 holds the animation still.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void OnCreate() override;
    void OnDisable() override;

    /// For the frame loop.
    static void StepAll();

private:
    void Trigger(const std::string& name) { SetTrigger(name); }
    const AnimationState& State() const { return _controller->States()[_state]; }
    void Step();
    void TakeTransitions();
    const AnimationTransition* FindTransition(std::string_view trigger) const;
    void Enter(int state, double time = 0.0);
    std::vector<Binding> PassEvents(double from, double to) const;

    AnimatorControllerPtr _controller;
    float _speed = 1.f;
    bool _unscaled = false;     ///< Plays on while the game is paused.
    bool _randomStart = false;  ///< Starts anywhere in its first state, so that neighbours do not move in step.

    std::shared_ptr<AnimationRig> _rig;  ///< Made at the first step.
    AnimatorParameters _parameters;
    std::vector<std::string> _triggers;  ///< In the order they were set.
    int _state = 0;
    double _time = 0.0;        ///< Seconds in the state, over all its loops.
    bool _justEntered = true;  ///< The rig has not been told of the state yet.
};

}  // namespace engine
