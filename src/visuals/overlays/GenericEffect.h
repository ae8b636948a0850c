/// An effect that hides a change to the level.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class GenericEffect : public Component {
public:
    /// Starts the effect. The caller puts its change into the sequence, at a time when nothing can be seen.
    virtual Sequence Activate() = 0;
};

}  // namespace game
