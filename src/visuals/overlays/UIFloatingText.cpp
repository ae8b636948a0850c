/*
 * Creates short-lived texts under one holder that survives scene loads. Every path goes through
 * one helper that makes a copy of a template and sets its words and colour. The paths differ in
 * how the text ends: the simple ones give the object a timed destruction, while the fading ones
 * build a sequence that destroys it on completion and then tells the caller. One path hands back a
 * text with no end set.
 */
#include "visuals/overlays/UIFloatingText.h"

#include "core/constants/SortingLayers.h"
#include "core/tools/TextTools.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kNumberSeconds = 1.f;
constexpr Color kGain{0.f, 1.f, 0.f, 1.f};
constexpr Color kLoss{1.f, 0.f, 0.f, 1.f};
constexpr float kBannerAlpha = 0.7f;

}  // namespace

REGISTER_COMPONENT(UIFloatingText);

void UIFloatingText::Describe(Fields<UIFloatingText>& fields) {
    fields.Add("textObj", &UIFloatingText::textObj)
        .Add("normalText", &UIFloatingText::normalText)
        .Add("bannerText", &UIFloatingText::bannerText)
        .Add("offsetY", &UIFloatingText::offsetY)
        .Add("textLife", &UIFloatingText::textLife);
}

void UIFloatingText::Show(Vec3 position, const std::string& text) {
    const std::optional<int> number = TextTools::ParseInt(text);
    // Text that is not a number is black. "25" is green, while "-10" and also "0" are red.
    const Color color = !number ? Color::Black() : *number > 0 ? kGain : kLoss;
    const Text* shown = Spawn(textObj, position + Vec3(0.f, offsetY, 0.f), text, color);
    // Numbers go after a fixed second; other text stays for `textLife`.
    shown->GetObject()->Destroy(number ? kNumberSeconds : textLife);
}

// With the colour given, the text is not parsed, and it lasts one second whether it is a number or
// not.
void UIFloatingText::Show(Vec3 position, const std::string& text, Color color) {
    const Text* shown = Spawn(textObj, position + Vec3(0.f, offsetY, 0.f), text, color);
    Tweens::PunchScale(shown->GetTransform(), Vec3(2.f), kNumberSeconds, {.vibrato = 2, .elasticity = 2.f});
    shown->GetObject()->Destroy(kNumberSeconds);
}

void UIFloatingText::ShowNormalText(Vec3 position, const std::string& content, Color color, TweenCallback callback,
                                    float lifetime) {
    // Starts at alpha 0 so that the first fade has something to raise. Each of the two fades takes
    // half of the lifetime, with no hold between them.
    Text* text = GetNormalText(position, content, color.WithAlpha(0.f))->Get<Text>();
    LifeOf(text, std::move(callback))
        .Append(Tweens::Fade(text, 1.f, lifetime / 2.f))
        .Append(Tweens::Fade(text, 0.f, lifetime / 2.f));
}

// The returned object is destroyed when its sequence completes, so a caller that keeps it must not
// count on it after `lifetime`.
Object* UIFloatingText::ShowBannerText(Vec3 position, const std::string& content, Color color, TweenCallback callback,
                                       float lifetime) {
    Text* text = Spawn(bannerText, position, content, color.WithAlpha(0.f));
    text->SetSortingLayer(SortingLayers::OVERUI);
    const Object* child = text->GetObject()->FindChild("Banner");
    SpriteRenderer* banner = child ? child->Get<SpriteRenderer>() : nullptr;
    if (banner) banner->SetColor(Color::White().WithAlpha(0.f));

    // Fade in, hold and fade out get equal parts: a lifetime of 3 gives one second to each. The
    // joined fades keep the banner in step with the words, though it peaks at 0.7.
    const float third = lifetime / 3.f;
    LifeOf(text, std::move(callback))
        .Append(Tweens::Fade(text, 1.f, third))
        .Join(Tweens::Fade(banner, kBannerAlpha, third))
        .AppendInterval(third)
        .Append(Tweens::Fade(text, 0.f, third))
        .Join(Tweens::Fade(banner, 0.f, third));
    return text->GetObject();
}

// Neither a tween nor a timed destruction is attached here, so whoever calls this directly has to
// end the text.
Object* UIFloatingText::GetNormalText(Vec3 position, const std::string& content, Color color) {
    Text* text = Spawn(normalText, position, content, color);
    text->SetSortingLayer(SortingLayers::UI);
    return text->GetObject();
}

void UIFloatingText::OnCreate() {
    // Coming back to a scene that holds another copy would make a second holder; the newcomer
    // destroys itself and the first stays.
    if (current) return GetObject()->DestroyNow();
    current = this;
    Scenes::KeepAcrossLoads(GetObject());
}

Text* UIFloatingText::Spawn(const Template& source, Vec3 position, const std::string& content, Color color) {
    // Parented to this holder, which is kept across loads.
    const Ref text = Instantiate(source, {.parent = GetObject(), .position = position})->Get<Text>();
    text->SetText(content);
    text->SetColor(color);
    return text;
}

// Returns a sequence with only its ending set, to which the caller appends the fades. The callback
// is moved into the ending, so it lives as long as the sequence needs it.
Sequence UIFloatingText::LifeOf(const Text* text, TweenCallback callback) {
    return Tweens::Sequence(this).OnComplete([object = Ref(text->GetObject()), callback = std::move(callback)] {
        // The text may already have been destroyed by someone else, hence the check. The callback
        // runs in either case, after the text is gone, and may be empty.
        if (object) object->DestroyNow();
        if (callback) callback();
    });
}

}  // namespace game
