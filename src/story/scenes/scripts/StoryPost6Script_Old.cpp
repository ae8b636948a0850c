/*
 * Times a story whose parts are fields set on the component, not looked up by name. Prepare
 * switches off all but the first part, and Play readies each of the others just before its turn.
 * LookDown opens, ShowInTurn carries the middle parts, and Weep closes before End is called.
 */
#include "story/scenes/scripts/StoryPost6Script_Old.h"

#include "core/tools/ColourTools.h"
#include "core/tween/TweenUtilities.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/CameraEffects.h"
#include "story/scenes/StoryTools.h"

namespace game {
namespace {

constexpr float kPictureFade = 1.4f;
constexpr float kPictureRest = 0.7f;

/// Switches a part on with nothing of it showing yet.
void Ready(Object* part) {
    part->SetActive(true);
    // Prepare switches the later parts off but leaves their alpha alone, so without this a part
    // would show in full before its fade.
    ColourTools::SetSpriteAlphaRecursive(part, 0.f);
    ColourTools::SetTextMeshAlphaRecursive(part, 0.f);
}

}  // namespace

REGISTER_COMPONENT(StoryPost6Script_Old, StoryBase);

void StoryPost6Script_Old::Describe(Fields<StoryPost6Script_Old>& fields) {
    fields.Add("_part1Object", &StoryPost6Script_Old::_part1Object)
        .Add("_part2Object", &StoryPost6Script_Old::_part2Object)
        .Add("_part3to6Object", &StoryPost6Script_Old::_part3to6Object)
        .Add("_part7to8Object", &StoryPost6Script_Old::_part7to8Object)
        .Add("_part9Object", &StoryPost6Script_Old::_part9Object)
        .Add("_part10Object", &StoryPost6Script_Old::_part10Object)
        .Add("_part10Bg", &StoryPost6Script_Old::_part10Bg)
        .Add("_part13Object", &StoryPost6Script_Old::_part13Object);
}

void StoryPost6Script_Old::Prepare() {
    _blur = Camera::Main()->Get<BlurEffect>();
    _blur->SetEnabled(false);
    for (const auto& later :
         {_part2Object, _part3to6Object, _part7to8Object, _part9Object, _part10Object, _part10Bg, _part13Object}) {
        later->SetActive(false);
    }
    Ready(_part1Object);
    // Both heads are kept because LookDown holds the second one back from the opening fade and
    // later swaps it for the first.
    _part1Head1Renderer = Child(_part1Object, "3_1_head")->Get<SpriteRenderer>();
    _part1Head2Renderer = Child(_part1Object, "3_2_head")->Get<SpriteRenderer>();
    // This Prepare does not call StoryInit, which would otherwise mark the story as played.
    StoryTools::Instance()->SetStoryAsPlayed();
}

Routine StoryPost6Script_Old::Play() {
    co_await LookDown();

    Ready(_part2Object);
    FadeOut(_part1Object, 1.f);
    FadeIn(_part2Object, 1.f);
    MoveBy(_part2Object, {1.3f, 0.f}, 3.f);
    co_await Seconds(2.5f);

    // Runs on by itself for ten seconds, so the part keeps drifting while ShowInTurn brings in its
    // pictures.
    MoveBy(_part3to6Object, {-1.5f, 0.f}, 10.f);
    co_await ShowInTurn(_part2Object, 1.f, _part3to6Object, 1.5f);
    co_await ShowInTurn(_part3to6Object, 0.5f, _part7to8Object, 1.5f);
    co_await ShowInTurn(_part7to8Object, 0.5f, _part9Object, 1.5f);
    Ready(_part10Bg);
    FadeIn(_part10Bg, 1.f);
    co_await ShowInTurn(_part9Object, 0.5f, _part10Object, 1.f);
    co_await Weep();
    End();
}

Routine StoryPost6Script_Old::LookDown() {
    TweenUtilities::FadeAllSprites(_part1Object, 1.f, 2.f, {_part1Head2Renderer});
    MoveBy(_part1Object, {0.f, -23.f}, 4.2f);
    // The move takes 4.2 of these 5 seconds, which leaves the picture still for 0.8 before the
    // heads change.
    co_await Seconds(5.f);
    Tweens::Fade(_part1Head1Renderer, 0.f, 2.f);
    // The new head is full after one second while the old one takes two to go, so there is no
    // moment without a head.
    Tweens::Fade(_part1Head2Renderer, 1.f, 1.f);
    co_await Seconds(2.f);
}

Routine StoryPost6Script_Old::ShowInTurn(Object* previous, float fadeOut, Object* part, float rest) {
    Ready(part);
    FadeOut(previous, fadeOut);
    const Sequence pictures = TweenUtilities::FadeInSequence(part, 1.f, kPictureFade, kPictureRest);
    // The wait follows the sequence's own length, so it adapts to the pictures in the part: a
    // sequence of 4 seconds with a rest of 1.5 waits 5.5.
    co_await Seconds(pictures.Duration() + rest);
}

Routine StoryPost6Script_Old::Weep() {
    Ready(_part13Object);
    FadeOut(_part10Object, 0.5f);
    FadeIn(Child(_part13Object, "3_13_bg"), 0.8f);
    FadeIn(Child(_part13Object, "3_13_hand"), 0.7f);
    co_await Seconds(1.6f);

    Object* question = Child(_part13Object, "3_text_whoami");
    FadeIn(question, 0.6f);
    // The question takes 0.6 seconds to appear, which leaves 1.5 to read it.
    co_await Seconds(2.1f);
    FadeOut(question, 0.6f);
    // Matches the fade above, so the question is gone before the blur and the tears begin.
    co_await Seconds(0.6f);

    TweenUtilities::CameraTweenBlur(true, 1.f);
    Object* tears = Child(_part13Object, "Tears");
    FadeIn(tears, 1.f);
    Tweens::Scale(tears->GetTransform(), 0.6f, 2.f);
    co_await Seconds(2.5f);
}

}  // namespace game
