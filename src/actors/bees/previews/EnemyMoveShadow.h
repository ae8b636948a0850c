/// While a path is drawn, shows an enemy at the place it will start from instead of where it is.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class BeeScript;
class GenericEnemyScript;

class EnemyMoveShadow : public Component {
public:
    /// Set by whoever adds this component, before its first frame.
    Ref<GenericEnemyScript> ParentEnemy;

    void OnBeeDrawBegin(BeeScript* bee, bool isFirst);
    void OnBeeDrawing(BeeScript*, Vec3, Vec3, bool) {}
    void OnBeeDrawEnd(BeeScript* bee, bool isColouringLevel = false);

private:
    void OnStart() override;
    void MakeShadow();

    Ref<Object> _shadow;
};

}  // namespace game
