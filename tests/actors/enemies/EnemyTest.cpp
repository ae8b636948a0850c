#include "actors/enemies/GenericEnemyScript.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Template.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class EnemyTest : public WorldTest {
protected:
    static Ref<GenericEnemyScript> EnemyAt(Vec2 place, bool canKill) {
        Object* object = Instantiate(Template{"Prefabs/Enemies/Enemy"}, {.position = WithZ(place)});
        auto* enemy = object->Get<GenericEnemyScript>();
        enemy->GetClass()->FindField("_canKillEnemy")->set(static_cast<Component*>(enemy), Value(canKill));
        return enemy;
    }
};

TEST_F(EnemyTest, TwoEnemiesThatMeetDieTogetherWhenEitherMayKill) {
    const std::tuple<bool, bool, bool> cases[] = {
        {true, true, true}, {true, false, true}, {false, true, true}, {false, false, false}};
    float x = 0.f;
    for (const auto& [firstKills, secondKills, bothDie] : cases) {
        const Ref first = EnemyAt({x, 0.f}, firstKills), second = EnemyAt({x + 0.5f, 0.f}, secondKills);
        StepFrames(3);
        EXPECT_EQ(!first, bothDie) << firstKills << secondKills;
        EXPECT_EQ(!second, bothDie) << firstKills << secondKills;
        x += 10.f;
    }
}

}  // namespace
}  // namespace game
