/*
 * Builds fences of chosen lengths and directions and checks the number of posts, the area of the
 * hit box and the place of a lone post. The fence tests share a helper that places the right end
 * before play begins.
 */
#include "actors/traps/TrapScript.h"
#include "engine/physics/Collider.h"
#include "support/WorldTest.h"

using namespace game;

namespace {

class TrapTest : public WorldTest {
protected:
    /// A fence that has begun play, from the origin to `end`.
    static Object* FenceTo(Vec2 end) {
        Object* fence = Instantiate(Template{"Prefabs/Fences/PurpleFence"});
        fence->FindChild("RightPoint")->GetTransform()->SetPosition(end);
        fence->Get<TrapScript>()->BeginPlay();
        return fence;
    }
};

TEST_F(TrapTest, PostsAreCountedWithHalvesGoingToEven) {
    // These counts fit one post per 0.4 of length, capped at 6: a length of 1 gives 2.5 and so 2,
    // 2.2 gives 5.5 and so 6, and 3 gives 7.5 but stays at 6.
    for (const auto& [length, posts] : {std::pair{0.2f, 0}, {0.4f, 1}, {1.f, 2}, {2.f, 5}, {2.2f, 6}, {3.f, 6}}) {
        EXPECT_EQ(TrapScript::PostCountFor(length), posts) << length;
    }
}

TEST_F(TrapTest, TheHitBoxFollowsTheFenceWhicheverWayItRuns) {
    for (const Vec2 end : {Vec2(4, 0), Vec2(0, -4), Vec2(4, 3), Vec2(-4, 3), Vec2(-4, -3)}) {
        const auto* box = FenceTo(end)->GetInChildren<BoxCollider>();
        EXPECT_TRUE(box->Contains(end * 0.05f) && box->Contains(end * 0.95f)) << end.x << ", " << end.y;
        EXPECT_FALSE(box->Contains(end * 1.05f));
    }
}

TEST_F(TrapTest, ASinglePostStandsJustInsideTheFirstEnd) {
    const Object* post = FenceTo({0.5f, 0.f})->FindChild("PurplePost");
    EXPECT_EQ(post->GetTransform()->Position2D(), Vec2(0.37f, 0.f));
}

}  // namespace
