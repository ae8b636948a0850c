/*
 * Runs the leaf transition twice, without and with a tap, and compares the camera's size at the
 * same moment. The size is read before the transition starts, as that is what the camera must
 * return to.
 */
#include "ui/overlays/LeafTransitionScript.h"

#include "engine/render/Camera.h"
#include "support/WidgetTest.h"

namespace game {
namespace {

class LeafTransitionTest : public WidgetTest {
protected:
    LeafTransitionTest() {
        Scenes::Open("Leaves");
        StepFrames(2);
    }
};

TEST_F(LeafTransitionTest, ATapWhileTheLeafTurnsSkipsToTheEndOfTheTransition) {
    for (const bool tapped : {false, true}) {
        const float size = Camera::Main()->OrthographicSize;
        World::Find<LeafTransitionScript>()->BeginTransition(1);
        StepSeconds(4.2f);
        if (tapped) {
            Hands().ReportMouseButton(MouseButton::Left, true, {640, 360});
            StepFrames();
            Hands().ReportMouseButton(MouseButton::Left, false, {640, 360});
        }
        // Both passes are checked about 4.6 s in, when the untapped camera is still away from its
        // old size; 3 s later both must be back.
        StepSeconds(0.4f);
        EXPECT_EQ(Camera::Main()->OrthographicSize == size, tapped)
            << "the camera is back only after a skip, well before the turn would have ended";
        StepSeconds(3.f);
        EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize, size);
        Scenes::Open("Leaves");
        StepFrames(2);
    }
}

}  // namespace
}  // namespace game
