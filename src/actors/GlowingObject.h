/// Base of the pickups and switches, which light up with a chime when the pen passes over them.
#pragma once

#include "level/objects/IHighlightable.h"
#include "level/objects/LevelSerializable.h"

namespace game {

/// The light is the child "Glow".
class GlowingObject : public LevelSerializable, public IHighlightable {
public:
    void OnHighlight() override;
    void OnUnHighlight() override;

protected:
    using LevelSerializable::LevelSerializable;

    void OnCreate() override;

    Ref<Object> glow;
};

}  // namespace game
