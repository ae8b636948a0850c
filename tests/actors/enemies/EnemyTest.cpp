/*
 * Checks what enemies do to each other: whether two that touch die, and how a teleporting pair
 * takes turns. The first test builds its enemies from a prefab in a bare world; the second loads
 * the level "Patrols" and watches a pair over many frames.
 */
#include "actors/enemies/GenericEnemyScript.h"
#include "actors/enemies/TeleportingEnemyAddon.h"
#include "actors/movers/WaypointFollower.h"
#include "core/prefs/SaveManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "level/control/GameControl.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class EnemyTest : public WorldTest {
protected:
    // The flag is set through the class's field table, right after creation and before a frame
    // runs, so the first contact already sees it. The Ref that comes back reads as empty once the
    // enemy is destroyed, which is how the test tells who died.
    static Ref<GenericEnemyScript> EnemyAt(Vec2 place, bool canKill) {
        Object* object = Instantiate(Template{"Prefabs/Enemies/Enemy"}, {.position = WithZ(place)});
        auto* enemy = object->Get<GenericEnemyScript>();
        enemy->GetClass()->FindField("_canKillEnemy")->set(static_cast<Component*>(enemy), Value(canKill));
        return enemy;
    }
};

TEST_F(EnemyTest, TwoEnemiesThatMeetDieTogetherWhenEitherMayKill) {
    // Both die if at least one may kill, the one that may included; only false with false leaves
    // them standing.
    const std::tuple<bool, bool, bool> cases[] = {
        {true, true, true}, {true, false, true}, {false, true, true}, {false, false, false}};
    float x = 0.f;
    for (const auto& [firstKills, secondKills, bothDie] : cases) {
        const Ref first = EnemyAt({x, 0.f}, firstKills), second = EnemyAt({x + 0.5f, 0.f}, secondKills);
        StepFrames(3);
        EXPECT_EQ(!first, bothDie) << firstKills << secondKills;
        EXPECT_EQ(!second, bothDie) << firstKills << secondKills;
        // Pairs are 0.5 apart within and 10 apart from one another, so no pair touches the next.
        x += 10.f;
    }
}

TEST_F(EnemyTest, TwinsTakeTurnsEachFadingOutAsTheOtherRises) {
    SaveManager::SetLevelToLoadOverride("Patrols");
    Scenes::Open("LoadingScene");
    StepSeconds(9.f);
    ASSERT_TRUE(GameControl::Instance());
    auto* pair = World::Find<TeleportingEnemyAddon>();
    ASSERT_TRUE(pair && pair->EnemyToToggle());
    EXPECT_NE(pair->EnemyToToggle()->GetObject(), pair->GetObject());

    bool selfFaded = false, otherFaded = false;
    // Watches at most 1200 frames and stops as soon as both fades have been seen. The limit turns
    // a pair that never swaps into a failed check instead of an endless loop.
    for (int frame = 0; frame < 60 * 20 && !(selfFaded && otherFaded); ++frame) {
        EXPECT_FALSE(pair->IsSelfFadingOut() && pair->IsOtherFadingOut());
        selfFaded |= pair->IsSelfFadingOut();
        otherFaded |= pair->IsOtherFadingOut();
        StepFrames();
    }
    EXPECT_TRUE(selfFaded && otherFaded);

    Object* enemy = pair->GetObject();
    // Collider and enemy script are switched together, so a faded twin neither touches anything
    // nor runs its enemy behaviour.
    TeleportingEnemyAddon::DisableEnemyCollision(enemy);
    EXPECT_FALSE(enemy->Get<Collider>()->IsEnabled() || enemy->Get<GenericEnemyScript>()->IsEnabled());
    TeleportingEnemyAddon::EnableEnemyCollision(enemy);
    EXPECT_TRUE(enemy->Get<Collider>()->IsEnabled() && enemy->Get<GenericEnemyScript>()->IsEnabled());
}

}  // namespace
}  // namespace game
