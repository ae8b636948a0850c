/// The wipe that brings a piece of scenery from grey into colour and back, and the list of all that take part.
#pragma once

#include "engine/render/Material.h"
#include "level/objects/LevelSerializable.h"

namespace engine {
class Renderer;
}

namespace game {

/// Drives "_YOffset" and "_TimeOffset" of its object's material, which is usually "Materials/Recolour".
class RecolourAnimation : public LevelSerializable {
public:
    RecolourAnimation() : LevelSerializable(ObjectType::Recolourable) {}
    static void Describe(Fields<RecolourAnimation>& fields);

    // These reach the objects in `RecolourableManager::Recolourables`. A wipe always starts from its beginning.
    static void RecolourAllRecolourables();
    static void DecolourAllRecolourables();
    static void DecolourAllRecolourablesImmediate();
    /// Whether any is coloured, or on its way there.
    static bool IsAnyRecolouring();

    /// Prepares a renderer whose shader wipes only when told to.
    static void InitNonDefaultRecolourable(Renderer* renderer);

    bool IsRecoloured() const;
    /// A wipe that is running carries on from where it was.
    void DecolourImmediate();
    void BeginPlay() override;

    bool IsRecolouring = false;
    bool IsDecolouring = false;
    float TimeOffset = 0.f;  ///< Seconds since the wipe began.

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    /// The front's height when all is coloured: far enough above the top, at 1, for its ripples to be gone too.
    static constexpr float _maxYOffset = 1.4f;

    static void StartAll(bool recolouring);
    /// Moves the front from `start` in `direction`, 1 or -1, and returns its height.
    float AdvanceFront(float start, float direction);

    float _xSpeed = 1.f;
    float _ySpeed = 1.f;
    bool _immediatelyColour = false;
    MaterialPtr _material;
};

struct RecolourableManager {
    /// Lists every recolourable on an active object. Those made later take no part until the next call.
    static const std::vector<Ref<RecolourAnimation>>& UpdateRecolourables();

    static inline std::vector<Ref<RecolourAnimation>> Recolourables;
};

}  // namespace game
