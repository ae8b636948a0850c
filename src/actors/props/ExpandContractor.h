/// A mesh that swells and shrinks until it is stopped, and then stands in front of everything.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class ExpandContractor : public Component {
public:
    static void Describe(Fields<ExpandContractor>& fields);

    void StartSequence();
    void Stop();

private:
    void OnStart() override;

    Vec3 _maxSize{1.f}, _minSize{1.f};
    float _maxDuration = 1.f, _minDuration = 1.f;  ///< Seconds to reach each size.
    Tween _sequence;
    Ref<MeshRenderer> _meshRenderer;
};

}  // namespace game
