/*
 * Changes the alpha of single drawables or of all those of one kind in an object's tree, and
 * builds gradients. The recursive functions collect the components and pass each to SetAlpha or
 * DOFade; they expect an object that is not null. SetImageAlphaRecursive and RestoreImageAlpha
 * work as a pair through one map shared by all callers.
 */
#include "core/tools/ColourTools.h"

#include "core/tools/RefMap.h"
#include "engine/base/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::ColourTools {
namespace {

RefMap<float> _savedImageAlpha;

}  // namespace

Color GetColor(Colors c) {
    return colourList.at(static_cast<size_t>(c));
}

Color GetRandomColor() {
    return colourList[Random::Range(0, static_cast<int>(Colors::ORANGE))];
}

TexturePtr CreateGradient(Color topColor, Color bottomColor, int width, int height, float initialOffset) {
    Bitmap bitmap({width, height});
    for (int y = 0; y < height; ++y) {
        // Row 0 lies nearest the bottom colour. With a height of 1024 and an offset of 0.25, it
        // starts at 0.25 and reaches the top colour at row 768; the clamp keeps the rows after
        // that at 1.
        const float t = Clamp01(initialOffset + static_cast<float>(y) / static_cast<float>(height));
        std::fill_n(bitmap.Row(y), width, ToBytes(Lerp(bottomColor, topColor, t)));
    }
    return Texture::FromBitmap(bitmap);
}

void SetAlpha(StrokeRenderer* line, float alpha) {
    if (line) line->StartColor.a = line->EndColor.a = alpha;
}

void SetTintAlpha(Material& material, float alpha) {
    material.SetColor("_Color", material.GetColor("_Color").WithAlpha(alpha));
}

Tween DOFade(StrokeRenderer* line, float alpha, float duration) {
    if (!line) return {};
    // Settings applied to the returned tween, such as unscaled time, do not reach this one for the
    // end colour.
    Tweens::To(line, line->EndColor.a, alpha, duration);
    return Tweens::To(line, line->StartColor.a, alpha, duration);
}

void SetSpriteAlphaRecursive(Object* object, float alpha) {
    for (auto* sprite : object->GetAllInChildren<SpriteRenderer>()) SetAlpha(sprite, alpha);
}

void SetTextAlphaRecursive(Object* object, float alpha) {
    for (auto* text : object->GetAllInChildren<Text>()) {
        if (text->GetCanvas()) SetAlpha(text, alpha);
    }
}

void SetTextMeshAlphaRecursive(Object* object, float alpha) {
    for (auto* text : object->GetAllInChildren<Text>()) SetAlpha(text, alpha);
}

void SetAlphaRecursive(Text* text, float alpha) {
    SetAlpha(text, 0.f);
    for (auto* inTree : text->GetObject()->GetAllInChildren<Text>()) {
        Log::Info("TEXT: {}", inTree->GetObject()->Name());
        SetAlpha(inTree, alpha);
    }
}

void SetImageAlphaRecursive(Object* object, float alpha, bool saveOldAlpha) {
    for (auto* image : object->GetAllInChildren<Image>()) {
        // Must come before SetAlpha, or the new alpha would be remembered instead of the old one.
        if (saveOldAlpha) _savedImageAlpha.Set(image, image->GetColor().a);
        SetAlpha(image, alpha);
    }
}

void RestoreImageAlpha(Object* object, bool tween, float tweenDuration, bool realTime) {
    for (auto* image : object->GetAllInChildren<Image>()) {
        const float* saved = _savedImageAlpha.Find(image);
        // An image with nothing saved keeps its present alpha. The value is copied out here
        // because `saved` points to the map's entry, which the next line removes.
        const float alpha = saved ? *saved : image->GetColor().a;
        _savedImageAlpha.Remove(image);
        if (tween) {
            DOFade(image, alpha, tweenDuration).SetUnscaled(realTime);
        } else {
            SetAlpha(image, alpha);
        }
    }
}

void SetSpriteLayer(Object* object, std::string_view newLayerName, int orderInLayer) {
    for (auto* sprite : object->GetAllInChildren<SpriteRenderer>()) {
        sprite->SetSortingLayer(newLayerName);
        sprite->SetSortingOrder(orderInLayer);
    }
}

}  // namespace game::ColourTools
