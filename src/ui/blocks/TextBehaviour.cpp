/*
 * Creation puts the text on its sorting layer, the start launches one fade from opaque to clear,
 * and each update moves the object on. An object without a text still moves.
 */
#include "ui/blocks/TextBehaviour.h"

#include "core/constants/SortingLayers.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(TextBehaviour);

void TextBehaviour::Describe(Fields<TextBehaviour>& fields) {
    fields.Add("fadeSpeed", &TextBehaviour::fadeSpeed).Add("textSpeed", &TextBehaviour::textSpeed);
}

void TextBehaviour::OnCreate() {
    constexpr int kSortingOrder = 999;
    auto* text = Get<Text>();
    if (!text) return;
    text->SetSortingLayer(SortingLayers::OVERUI);
    text->SetSortingOrder(kSortingOrder);
}

void TextBehaviour::OnStart() {
    auto* text = Get<Text>();
    if (!text) return;
    text->SetAlpha(1.f);
    Tweens::Fade(text, 0.f, fadeSpeed).SetEase(Ease::Linear);
}

void TextBehaviour::OnUpdate() {
    // The step is turned by the object's rotation; at 4 units a second, a frame of 0.02 seconds
    // gives 0.08.
    GetTransform()->Translate(GetTransform()->Rotation() * Vec3(0.f, textSpeed * Time::Delta(), 0.f));
}

}  // namespace game
