/// A soft shade over part of a level, tinted with the level's ambient colour.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "level/objects/LevelSerializable.h"

namespace game {

class AmbientOccScript : public LevelSerializable {
public:
    static void Describe(Fields<AmbientOccScript>& fields);

    void ChangeColor(Color color);

    bool allowColorOverwrite = true;

private:
    void OnCreate() override { rend = Get<SpriteRenderer>(); }

    Ref<SpriteRenderer> rend;
};

}  // namespace game
