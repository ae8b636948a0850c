/*
 * Checks the geometry under path drawing: resampling a line, turning a direction into one of eight
 * facings, and moving a pen among obstacles. The obstacle tests share a walled yard and a pen that
 * keeps its place between strokes, so a stroke starts where the last one ended. Their helper
 * checks every leg as it moves the pen and returns the length drawn.
 */
#include "actors/bees/BeeScript.h"
#include "actors/bees/path/Obstacles.h"
#include "actors/bees/path/Polyline.h"
#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

namespace game {
namespace {

// A length of 0.035 in steps of 0.01 leaves a last step of only 0.005; the end point is kept
// instead of being rounded away.
TEST(Polyline, ResamplesIntoEqualStepsAndKeepsTheLastPoint) {
    const std::vector<Vec3> samples = Polyline::Resample(std::vector<Vec3>{{0, 0, 0}, {0.035f, 0, 0}}, 0.01f);
    std::vector<float> xs;
    xs.reserve(samples.size());
    for (const Vec3& sample : samples) xs.push_back(sample.x);
    EXPECT_THAT(xs, testing::Pointwise(testing::FloatNear(1e-6f), {0.f, 0.01f, 0.02f, 0.03f, 0.035f}));
}

// Angles count anticlockwise from up, so positive ones lie to the left. The changes fall between
// 14 and 16, and between 74 and 76, which makes a sector on an axis about 30 degrees wide and a
// diagonal one about 60.
TEST(BeeFacing, SectorsAreNarrowOnTheAxes) {
    using enum BeeScript::Direction;
    const std::pair<float, BeeScript::Direction> byDegreesFromUp[]{
        {14, UP},    {-14, UP},    {16, UP_LEFT},      {74, UP_LEFT}, {76, LEFT},     {106, DOWN_LEFT},
        {166, DOWN}, {-166, DOWN}, {-164, DOWN_RIGHT}, {-104, RIGHT}, {-74, UP_RIGHT}};
    for (const auto& [degrees, sector] : byDegreesFromUp) {
        EXPECT_EQ(BeeScript::GetDirectionFromFacing(WithZ(DirectionFromAngle(90 + degrees))), sector) << degrees;
    }
    // Negating a zero vector gives -0.f, for which the standard atan2 yields -180 degrees instead
    // of 0; a bee without a direction must still face up.
    EXPECT_EQ(BeeScript::GetDirectionFromFacing(-Vec3(0.f)), UP);
    EXPECT_EQ(BeeScript::GetDirectionFromFacing(Vec3(NAN)), NONE);
}

/// A yard with a saw-toothed right wall, as a column of hexagons has, and two hexagons standing in it.
class ObstaclesTest : public WorldTest {
protected:
    ObstaclesTest() {
        PolygonCollider::Path yard{{-8, 12}, {-8, -12}};
        // Even rows put the wall at x = 8 and odd rows at 8.6, so the inward teeth stand 2 units
        // apart.
        for (int row = 0; row <= 24; ++row) yard.emplace_back(row % 2 ? 8.6f : 8.f, -12 + row);
        walls->GetObject()->SetLayer(Layers::Index("Obstacle"));
        walls->SetPaths({yard, Hexagon({0, 4}), Hexagon({-3, -4})});
    }

    static PolygonCollider::Path Hexagon(Vec2 centre) {
        PolygonCollider::Path corners;
        for (int i = 0; i < 6; ++i) corners.push_back(centre + 1.5f * DirectionFromAngle(30.f + 60.f * i));
        return corners;
    }

    /// Moves the pen as a bee does, checking each leg, and returns the length drawn.
    float Follow(Vec2 pointer, float clearance = 0.1f) {
        float length = 0.f;
        // Every corner of the glide must be reachable in one unhindered step from the one before,
        // so the pen moves on inside the loop. The exchange hands back the old place for measuring
        // the leg while storing the new one.
        for (const Vec2 corner : Obstacles::Glide(pen, pointer, clearance)) {
            EXPECT_EQ(Obstacles::Step(pen, corner, clearance), corner);
            EXPECT_FALSE(Physics::LineCast(pen, corner));
            length += glm::distance(std::exchange(pen, corner), corner);
        }
        return length;
    }

    PolygonCollider* walls = Spawn<PolygonCollider>();
    Vec2 pen{0.f};
};

TEST_F(ObstaclesTest, OneStepStopsItsClearanceOffTheEdge) {
    // The wall stands at x = -8, and a clearance of 0.1 stops the pen at -7.9.
    const Vec2 stop = Obstacles::Step({0, 0}, {-20, 0}, 0.1f).value();
    EXPECT_NEAR(stop.x, -7.9f, 1e-3f);
    EXPECT_NEAR(stop.y, 0.f, 1e-2f);
}

TEST_F(ObstaclesTest, ThePenKeepsUpWithAPointerBeyondAJaggedWall) {
    pen = {7, -11};
    for (float y = -11; y < 11; y += 0.33f) {
        Follow({9.5f, y});
        // An allowance of 1.3 is less than the 2 units between teeth, so a pen caught on a tooth
        // fails soon.
        EXPECT_NEAR(pen.y, y, 1.3f);
    }
}

TEST_F(ObstaclesTest, LeaningIntoACornerCostsNothing) {
    Follow({12, 1});
    float drawn = 0.f;
    // The pointer trembles by up to 0.1 for 300 frames. If the pen followed every tremble, the
    // line would grow although the finger goes nowhere.
    for (int frame = 0; frame < 300; ++frame) drawn += Follow(Vec2(12, 1) + Random::InsideUnitCircle() * 0.1f);
    EXPECT_LT(drawn, 0.5f);
}

TEST_F(ObstaclesTest, NoStrokeLeaksHoweverWildOrWellAimed) {
    std::vector<Vec2> corners;
    for (const auto& path : walls->Paths()) corners.insert(corners.end(), path.begin(), path.end());
    for (int i = 0; i < 6000; ++i) {
        const Vec2 corner = Random::Pick(corners);
        // The aims are a far wild point, a corner itself, a point beyond a corner in line with it,
        // and a tiny move from the present place.
        const Vec2 aims[]{Random::InsideUnitCircle() * 40.f, corner, pen + (corner - pen) * 3.f,
                          pen + Random::InsideUnitCircle() * 0.2f};
        // Clearances alternate, so a pen left 0.02 off an edge may start its next stroke already
        // closer than the 0.1 then asked for.
        Follow(aims[Random::Range(0, 4)], i % 2 ? 0.1f : 0.02f);
        ASSERT_TRUE(walls->Contains(pen)) << "after stroke " << i;
    }
}

}  // namespace
}  // namespace game
