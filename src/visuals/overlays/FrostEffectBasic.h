/// The ice round the screen while a totem holds the enemies.
#pragma once

#include "core/Prelude.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"

namespace game {

class FrostEffectBasic : public Component {
public:
    static void Describe(Fields<FrostEffectBasic>& fields);
    static Found<FrostEffectBasic> Instance() { return FoundInstance(_instance.Get()); }
    /// The scene's overlay, made if need be.
    static FrostEffectBasic* SpawnFrostEffect();

    void BeginFrost();
    void EndFrost(bool immediate);

    float FrostAmount = 0.5f;  ///< From `minFrost` at 0 to `maxFrost` at 1.
    float minFrost = 0.f;
    float maxFrost = 1.f;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override { ResetPosition(); }

    void ResetPosition();
    void KillTweens() const;
    void MoveLight(float height, float duration, Ease ease);

    static inline Ref<FrostEffectBasic> _instance;

    Color _frostIdleColour, _frostEndColour;
    MaterialPtr _material;
    Ref<SpriteRenderer> _renderer;
};

}  // namespace game
