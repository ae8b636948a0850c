#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"
#include "level/objects/LevelSerializable.h"

namespace game {
namespace {

/// Plays its level as if "freezeImmediately" were off, so that totems wait for the stop button.
class DelayedFreezeMode : public LevelSerializable {
    void BeginPlay() override { GameControl::FreezeImmediately = false; }
};

}  // namespace

REGISTER_COMPONENT(DelayedFreezeMode, LevelSerializable);

}  // namespace game
