/*
 * Swaps a particle system's start gradients on the game controller's colour and decolour events,
 * which BeginPlay subscribes to and both handlers answer through Use.
 */
#include "visuals/recolour/RecolourParticle.h"

#include "engine/render/GradientCodec.h"
#include "level/control/GameControl.h"

namespace game {

REGISTER_COMPONENT(RecolourParticle, LevelSerializable);

void RecolourParticle::Describe(Fields<RecolourParticle>& fields) {
    fields.Add("_startColour", &RecolourParticle::_startColour)
        .Add("_secondStartColour", &RecolourParticle::_secondStartColour)
        .Add("_unColour", &RecolourParticle::_unColour)
        .Add("_secondUnColour", &RecolourParticle::_secondUnColour)
        .Add("_useTwoColours", &RecolourParticle::_useTwoColours);
}

void RecolourParticle::BeginPlay() {
    const auto control = GameControl::Instance();
    if (!control) return;
    control->OnColour.Subscribe(this, &RecolourParticle::OnColour);
    control->OnDecolour.Subscribe(this, &RecolourParticle::OnDecolour);
    // Starts from the grey pair without waiting for an event; with no controller, the system keeps
    // its own colours.
    OnDecolour();
}

void RecolourParticle::Use(const Gradient& first, const Gradient& second) {
    if (!_particleSystem) return;
    _particleSystem->StartColor = first;
    // With one colour, a default gradient replaces whatever second one was set before.
    _particleSystem->SecondStartColor = _useTwoColours ? second : Gradient();
}

}  // namespace game
