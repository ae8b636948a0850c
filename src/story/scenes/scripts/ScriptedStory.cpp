/*
 * Starts a timed story and supplies the steps that it is built from. OnStart calls Prepare, lets
 * the opening effect run, and then starts Play as a routine. Fades and moves return at once, so a
 * script must wait out their length itself.
 */
#include "story/scenes/scripts/ScriptedStory.h"

#include "core/tween/TweenUtilities.h"
#include "engine/base/Resources.h"
#include "story/scenes/StoryTools.h"
#include "visuals/effects/StoryParticleObject.h"

namespace game {
namespace {

constexpr float kOpeningDelay = 1.f;

}  // namespace

void ScriptedStory::OnStart() {
    Prepare();
    const auto play = [self = Ref(this)] {
        // The story may be gone by the time the delay is over, and then nothing is started.
        if (self) self->StartRoutine(self->Play());
    };
    StoryParticleObject::StartEffectMidpoint(kOpeningDelay, play, false);
}

Object* ScriptedStory::BeginPart(std::string_view name) const {
    Object* part = GetStoryPart(name);
    if (!part) throw ResourceError(fmt::format("the story has no part \"{}\"", name));
    part->SetActive(true);
    return part;
}

Object* ScriptedStory::Child(const Object* part, std::string_view name) {
    Object* child = part->FindBelow(name);
    if (!child) throw ResourceError(fmt::format("{} has no child \"{}\"", part->Path(), name));
    return child;
}

Sequence ScriptedStory::FadeIn(Object* object, float duration) {
    return TweenUtilities::FadeAllSprites(object, 1.f, duration);
}

void ScriptedStory::FadeOut(Object* object, float duration) {
    // The switch-off comes when the fade completes, so a part must not be begun again before then,
    // or it would vanish.
    TweenUtilities::FadeAllSprites(object, 0.f, duration).OnComplete(object, [object] { object->SetActive(false); });
}

void ScriptedStory::MoveBy(Object* object, Vec2 offset, float duration) {
    TweenUtilities::MoveByOffset(object, WithZ(offset), duration);
}

void ScriptedStory::End() {
    StoryTools::Instance()->PerformEndStory(false);
}

}  // namespace game
