/*
 * Times a story of six parts in one routine, switching each part on as the one before it begins to
 * fade. The last two go through Speak, which brings up a picture and then its text.
 */
#include "story/scenes/scripts/StoryPost6Script.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(StoryPost6Script, StoryBase);

Routine StoryPost6Script::Play() {
    Object* fallen = BeginPart("Part1");
    FadeIn(fallen, 2.f);
    co_await Seconds(2.5f);

    Object* worry = BeginPart("Part2");
    FadeOut(fallen, 0.5f);
    FadeIn(worry, 2.f);
    co_await Seconds(3.f);

    Object* waking = BeginPart("Part3");
    FadeOut(worry, 0.5f);
    // The children are faded one by one in place of the whole part, so they start at 0, 2.5 and
    // 3.5 seconds.
    FadeIn(Child(waking, "S3_03A"), 2.f);
    co_await Seconds(2.5f);
    FadeIn(Child(waking, "S3_03B"), 1.f);
    co_await Seconds(1.f);
    FadeIn(Child(waking, "S3_03Aii"), 1.f);
    co_await Seconds(2.f);

    Object* parting = BeginPart("Part4");
    FadeOut(waking, 0.5f);
    FadeIn(parting, 1.f);
    MoveBy(Child(parting, "S3_04B"), {2.f, 0.f}, 3.5f);
    MoveBy(Child(parting, "S3_04A"), {-2.f, 0.f}, 3.5f);
    co_await Seconds(4.f);

    Object* viduza = BeginPart("Part5");
    FadeOut(parting, 0.5f);
    co_await Speak(viduza, "S3_05A");
    co_await Seconds(2.5f);

    Object* doda = BeginPart("Part6");
    FadeOut(viduza, 0.5f);
    co_await Speak(doda, "S3_06A");
    co_await Seconds(3.5f);

    // End does not wait, so the last part fades while the ending is already under way.
    End();
    FadeOut(doda, 0.5f);
}

Routine StoryPost6Script::Speak(Object* part, std::string picture) {
    FadeIn(Child(part, picture), 2.f);
    co_await Seconds(1.5f);
    Tweens::Fade(Child(part, "Text")->Get<Text>(), 1.f, 1.f);
}

}  // namespace game
