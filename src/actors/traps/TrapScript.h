/// A fence of posts and mist between two points. While it is up it ends the walk of any bee, and turns orbs back.
#pragma once

#include <optional>
#include <vector>

#include "core/tools/ColourTools.h"
#include "engine/scene/Template.h"
#include "level/objects/IRestartable.h"
#include "level/objects/LevelSerializable.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// It runs from its child "LeftPoint" to "RightPoint", and is built when play begins.
class TrapScript : public LevelSerializable, public IRestartable {
public:
    /// Only the last makes a difference: its posts are mirrored.
    enum class FenceType { HONRIZONTAL, VERTICAL, DIAGONALLR, DIAGONALRL };
    /// What the posts' animators are told: to stand or lie as they are, or to get there.
    enum class FenceAniTrigger { FENCEUP, FENCEDOWN, GOINGUP, GOINGDOWN };

    struct State : BaseRestartState {
        bool bIsActivated;
    };

    static void Describe(Fields<TrapScript>& fields);
    /// The posts in a fence of that many world units.
    static int PostCountFor(float length);

    FenceType SpriteToUse = FenceType::HONRIZONTAL;
    bool bIsActivated = true;  ///< It is up.
    int damage = 10000;
    int NumSpritesToSpawn = 2;
    Template fencePrefab, _mistPrefab;
    ColourTools::Colors TrapColor = ColourTools::Colors::RED;  ///< Of the posts, until a switch gives them its own.

    void BeginPlay() override;
    void SaveState() override;
    void RestoreState() override;

    void ActivateTrap() { SetRaised(true, FenceAniTrigger::GOINGUP); }
    void DeactivateTrap() { SetRaised(false, FenceAniTrigger::GOINGDOWN); }
    void UpdateFenceColour(Color colour);
    /// Without a `topColour` the mist's top is a lighter `colour`.
    void UpdateMistColour(Color colour, std::optional<Color> topColour = {});

private:
    void OnCreate() override;

    void BuildHitBox(Vec2 from, Vec2 to);
    void BuildPostsAndMist(Vec2 from, Vec2 to);
    void AddMist(Vec2 at, int sortingOrder);
    void AddPost(Vec2 at);
    void SetRaised(bool raised, FenceAniTrigger show);

    int gizmosLineThickness = 10;  ///< Only carried by level files.
    Ref<Transform> pointA, pointB;
    Ref<Object> colObj;
    Ref<BoxCollider> col2D;
    std::vector<Ref<ParticleSystem>> _mistList;
    std::vector<Ref<SpriteRenderer>> _fenceList;
    std::optional<State> _savedState;
};

}  // namespace game
