/// Makes a particle system emit in grey or in colour, as the world is.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "level/objects/LevelSerializable.h"

namespace game {

class RecolourParticle : public LevelSerializable {
public:
    static void Describe(Fields<RecolourParticle>& fields);

    void BeginPlay() override;
    void OnColour() { Use(_startColour, _secondStartColour); }
    void OnDecolour() { Use(_unColour, _secondUnColour); }

private:
    void OnCreate() override { _particleSystem = Get<ParticleSystem>(); }
    void Use(const Gradient& first, const Gradient& second);

    Gradient _startColour, _secondStartColour;
    Gradient _unColour, _secondUnColour;
    bool _useTwoColours = false;
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace game
