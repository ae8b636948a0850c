// Shows the pooled orbs, which no shipped scene sends: see tests/driver/visuals/orbs.drive.

#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "visuals/effects/BlancOrbScript.h"

namespace driver {
namespace {

using namespace engine;

/// Every so often sends a stream of orbs to a target, and bursts a handful out in one colour.
class OrbFountain : public Component {
public:
    static void Describe(Fields<OrbFountain>& fields) {
        fields.Add("target", &OrbFountain::_target)
            .Add("count", &OrbFountain::_count)
            .Add("every", &OrbFountain::_every);
    }

private:
    void OnStart() override { StartRoutine(Pour()); }

    Routine Pour() {
        for (;;) {
            const Vec3 from = GetTransform()->Position();
            game::BlancOrbScript::CreateOrbs(_count, from, Vec3(_target, 0.f));
            game::BlancOrbScript::ScatterOrbs(_count, from, Color::Black(), kBurstSpeed);
            co_await Seconds(_every);
        }
    }

    static constexpr float kBurstSpeed = 3.f;  ///< Of the scattered orbs' first push.
    Vec2 _target{0.f};                         ///< Where the stream goes, in world units.
    int _count = 8;
    float _every = 1.5f;  ///< Seconds between pours.
};

REGISTER_COMPONENT(OrbFountain);

}  // namespace
}  // namespace driver
