/// Scatters pickups and obstacles over an area, more of them as the levels go by. They are its children.
#pragma once

#include "core/Singleton.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace game {

class SpawnScript : public Singleton<SpawnScript> {
public:
    static inline const std::string TEXTUREPATH = "Textures/Env/";

    static void Describe(Fields<SpawnScript>& fields);

    std::vector<Template> objs;
    Template obstacle;
    int amt = 3;  ///< Copies of each of `objs`.
    int obsAmt = 0;
    float minX = -8.5f, maxX = 8.5f, minY = -12.f, maxY = 15.f;
    std::string seed;  ///< Unless it is empty, the same seed gives the same scatter.

    void Spawn(int level);
    void Respawn(int level);
    void DestroyAll();
    /// Only the obstacles are left.
    bool AllPointsObtained() const { return GetObject()->ChildCount() == obsAmt; }

private:
    void OnStart() override;
    Object* Scatter(const Template& source);

    SpritePtr cactus, tornado;
};

}  // namespace game
