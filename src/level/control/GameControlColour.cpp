#include "level/control/GameControl.h"

namespace game {

// PENDING(ColourPhysicsSpawner): runtime has this file ready, and puts it back when the visuals' headers land
void GameControl::ResetColours() {
    _isColouredOnce = false;
}
void GameControl::PrepareBackground() {}
void GameControl::ColorAmbientOcc() const {}
void GameControl::RecolourWorld() {
    if (BeesPathReady()) OnColour();
}
void GameControl::DecolourWorld() {
    OnDecolour();
}
void GameControl::DecolourWorldImmediate() {
    OnDecolour();
}
void GameControl::KeepColourAtMidpoint() {
    _isColouredOnce = true;
}
void GameControl::ResetColourParticles() const {}

}  // namespace game
