/// Turns a bee's line black while the head of its drawing touches an enemy.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class BeeScript;

class BeeHitCheck : public Component {
public:
    BeeScript* Bee() const { return _bee; }
    void SetBee(BeeScript* bee);

    void OnBeeDraw(BeeScript* bee, bool isFirst);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void TintLine(Color color);

    Ref<BeeScript> _bee;
};

}  // namespace game
