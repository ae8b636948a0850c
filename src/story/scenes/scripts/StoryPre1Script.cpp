/*
 * Times a story of four parts in one routine, each fading in as the one before it fades out. It
 * relies on the default Prepare to have hidden them all.
 */
#include "story/scenes/scripts/StoryPre1Script.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace game {

REGISTER_COMPONENT(StoryPre1Script, StoryBase);

Routine StoryPre1Script::Play() {
    Object* peak = BeginPart("Part1");
    FadeIn(peak, 2.f);
    const Tween firstZoom = Tweens::Scale(peak->GetTransform(), 1.1f, 4.f);
    co_await Seconds(0.5f);
    // Stopped before the second zoom starts, so that two tweens do not drive the same scale at
    // once.
    firstZoom.Kill();
    Tweens::Scale(peak->GetTransform(), 1.1f, 4.f);
    co_await Seconds(4.2f);

    Object* hive = BeginPart("Part2");
    FadeOut(peak, 1.f);
    FadeIn(hive, 1.f);
    MoveBy(Child(hive, "S1_02"), {0.f, 2.5f}, 3.f);
    co_await Seconds(3.f);

    Object* chart = BeginPart("Part3");
    FadeOut(hive, 0.5f);
    FadeIn(chart, 2.f);
    co_await Seconds(3.f);

    Object* road = BeginPart("Part4");
    FadeOut(chart, 0.5f);
    FadeIn(road, 1.f);
    MoveBy(Child(road, "S1_04"), {3.5f, 0.f}, 4.f);
    co_await Seconds(5.f);

    End();
    FadeOut(road, 1.f);
}

}  // namespace game
