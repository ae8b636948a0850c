/// A bead of colour from the object pooler, which flies somewhere and then goes back to the pool.
#pragma once

#include "core/Prelude.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace game {

class BlancOrbScript : public Component {
public:
    /// Seconds that the first of `CreateOrbs`' orbs is under way.
    static constexpr float lifeTime = 1.f;

    /// A stream of orbs in random colours.
    static void CreateOrbs(int numOrbs, Vec3 from, Vec3 to);
    /// Flings orbs in all directions. Opaque black stands for a random colour each.
    static void ScatterOrbs(int numOrbs, Vec3 from, Color c, float speed);

    /// Strays, then flies straight to the bar, turning white.
    void InitOrbToBlancBar(Vec3 barPos, float lifetime, Color orbColor);
    /// Hops aside, then swings over to `to`, turning white.
    void InitOrb(Vec3 to, float lifetime, Color orbColor);
    /// Darts to and fro.
    void InitOrb(Color orbColor);

private:
    void OnCreate() override;

    /// A free orb, placed and sized; null when there is none.
    static BlancOrbScript* Take(Vec3 from);
    /// Switches the orb on, and returns the sequence at whose end it is switched off.
    Sequence BeginFlight(Color colour);
    Tween TintToWhite(float duration);
    Vec3 Nearby(float reach, float z) const;

    Ref<MeshRenderer> orbRenderer;
};

}  // namespace game
