/// The move from one level of a stage to the next, in the steps that the loader and the level-won overlay call.
#pragma once

#include <memory>

#include "core/config/SingleLevelData.h"

namespace game {

/// Good for one move. Held by shared pointer, since its timed steps keep it alive.
class Transition : public std::enable_shared_from_this<Transition> {
public:
    enum class TransitionState { NotStarted, Started, Ended };

    virtual ~Transition() = default;

    /// Before the next level is loaded.
    virtual void BeginPreTransition() = 0;
    /// Once it is loaded. The move starts after `delay` seconds, and ends by itself.
    virtual void PerformTransition(float transitionTime, float delay) = 0;
    /// When the player has chosen to go on.
    virtual void BeginPostTransition(float duration, float delay) = 0;
    /// May be called early, and more than once.
    virtual void EndTransition() = 0;

    bool HasTransitioned = false;
    TransitionState CurrentState = TransitionState::NotStarted;
};

namespace TransitionFactory {

using TransitionType = game::TransitionType;

std::shared_ptr<Transition> GetTransitionObject(TransitionType transitionType);

}  // namespace TransitionFactory
}  // namespace game
