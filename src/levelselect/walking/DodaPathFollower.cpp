/*
 * Finds the trail among its children, draws it in the foreground layer and pauses it on request.
 */
#include "levelselect/walking/DodaPathFollower.h"

#include "actors/bees/TrailPause.h"
#include "core/constants/SortingLayers.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(DodaPathFollower);

void DodaPathFollower::OnCreate() {
    _trailRenderer = GetObject()->GetInChildren<TrailRenderer>();
    if (_trailRenderer) _trailRenderer->SetSortingLayer(SortingLayers::FOREGROUND);
}

void DodaPathFollower::ResetTrail() {
    // A bee without a trail is allowed, and then nothing happens.
    if (_trailRenderer) PauseTrail(*_trailRenderer);
}

}  // namespace game
