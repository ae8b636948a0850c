/*
 * Each frame fades a caption's text between two times, then fits the plate behind it and the badge
 * above it to the text's bounds. Plate and badge take their alpha from the text, so a script that
 * fades the text carries them along. The speaker's mouth is set going once, when the text first
 * becomes visible.
 */
#include "story/scenes/staging/StoryCaption.h"

#include "core/strings/InitTMP.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "story/scenes/staging/StoryPuppet.h"

namespace game {
namespace {

constexpr Vec2 kPadding{2.f, 1.5f};  ///< World units.
constexpr float kBadgeLift = 0.5f;
constexpr float kFadeDuration = 0.4f;
constexpr float kTalkPerCharacter = 0.05f;  ///< Seconds.

}  // namespace

REGISTER_COMPONENT(StoryCaption);

void StoryCaption::Describe(Fields<StoryCaption>& fields) {
    fields.Add("line", &StoryCaption::_line)
        .Add("shown", &StoryCaption::_shown)
        .Add("speaker", &StoryCaption::_speaker)
        .Add("text", &StoryCaption::_text)
        .Add("plate", &StoryCaption::_plate)
        .Add("badge", &StoryCaption::_badge);
}

void StoryCaption::OnCreate() {
    _text->Get<InitTMP>()->text = _line;
}

void StoryCaption::OnLateUpdate() {
    _clock += Time::Delta();
    // With shown = (1, 4) the text is half visible at 1.2, full from 1.4 to 3.6, and gone at 4.
    if (_shown.y > 0.f) _text->SetAlpha(Clamp01(std::min(_clock - _shown.x, _shown.y - _clock) / kFadeDuration));
    const float alpha = _text->GetColor().a;
    if (_speaker && alpha > 0.f && !std::exchange(_spoken, true)) {
        _speaker->Talk(kTalkPerCharacter * static_cast<float>(_text->CharacterCount()));
    }

    const Vec2 size = _text->Bounds().Size() + kPadding;
    // Divided by the plate's own scale, which would otherwise stretch the fitted size again.
    _plate->Size = size / Vec2(_plate->GetTransform()->LocalScale());
    _plate->SetAlpha(alpha);
    _badge->GetTransform()->SetLocalPosition(Vec2(0.f, size.y / 2.f + kBadgeLift));
    _badge->SetAlpha(alpha);
}

}  // namespace game
