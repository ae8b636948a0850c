/// The palette, and ways to set, fade and remember the alpha of anything that is drawn.
/// An object's tree is the object and its active descendants.
#pragma once

#include <array>
#include <concepts>

#include "core/Prelude.h"
#include "core/tools/ColourText.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"

namespace engine {
class Material;
class Object;
class StrokeRenderer;
class Text;
}  // namespace engine

namespace game::ColourTools {

// Some names are only names: what each really looks like is noted beside it.
inline constexpr Color redColor = Color::FromHex(0xD25252);
inline constexpr Color blueColor = Color::FromHex(0x5C85E7);
inline constexpr Color greenColor = Color::FromHex(0x09831E);
inline constexpr Color limeGreenColor = Color::FromHex(0xBAE58A);
inline constexpr Color limeGreenDarkColor = Color::FromHex(0xC3E332);
inline constexpr Color violetColor = Color::FromHex(0xFFF0BE);  ///< Pale cream.
inline constexpr Color indigoColor = Color::FromHex(0x42BAAA);  ///< Teal.
inline constexpr Color yellowColor = Color::FromHex(0xAF31FF);  ///< Purple.
inline constexpr Color orangeColor = Color::FromHex(0xF8BA93);  ///< Peach.
inline constexpr Color purpleMistBottomColor = Color::FromHex(0xE187EE);
inline constexpr Color purpleMistTopColor = Color::FromHex(0xF2A5FF);

/// Indexes `colourList`.
enum class Colors { RED, BLUE, GREEN, VIOLET, INDIGO, YELLOW, ORANGE };
inline constexpr std::array colourList{redColor,    blueColor,   greenColor, violetColor,
                                       indigoColor, yellowColor, orangeColor};

Color GetColor(Colors c);
/// Any colour of the list but the last.
Color GetRandomColor();

/// A vertical gradient. It starts `initialOffset` of the way to the top colour, and so gets there early.
TexturePtr CreateGradient(Color topColor, Color bottomColor, int width = 1024, int height = 1024,
                          float initialOffset = 0.25f);

/// A pointer or Ref to a sprite renderer, an image, a text or a material. A line has a colour at each end.
template <class Pointer>
concept SingleColoured = requires(Pointer target) {
    target->GetColor();
}
&&!requires(Pointer line) {
    line->EndColor;
};

// These keep red, green and blue, and ignore a null target.

template <SingleColoured Pointer>
void SetAlpha(const Pointer& target, float alpha) {
    if (target) target->SetColor(target->GetColor().WithAlpha(alpha));
}
void SetAlpha(StrokeRenderer* line, float alpha);
[[nodiscard]] constexpr Color SetAlpha(Color colour, float alpha) {
    return colour.WithAlpha(alpha);
}
void SetTintAlpha(Material& material, float alpha);

template <SingleColoured Pointer>
Tween DOFade(const Pointer& target, float alpha, float duration) {
    return Tweens::Fade(target, alpha, duration);
}
/// Each end has a tween of its own; the start's is returned.
Tween DOFade(StrokeRenderer* line, float alpha, float duration);

// Whole trees.

void SetSpriteAlphaRecursive(Object* object, float alpha);
/// The texts under a canvas.
void SetTextAlphaRecursive(Object* object, float alpha);
/// Every text, under a canvas or in the world.
void SetTextMeshAlphaRecursive(Object* object, float alpha);
/// Hides the text, then sets and logs every text in its tree.
void SetAlphaRecursive(Text* text, float alpha);
void SetImageAlphaRecursive(Object* object, float alpha, bool saveOldAlpha = false);
/// Gives each image back the alpha that was saved for it, and forgets that.
void RestoreImageAlpha(Object* object, bool tween = false, float tweenDuration = 1.f, bool realTime = false);
void SetSpriteLayer(Object* object, std::string_view newLayerName, int orderInLayer = 0);

}  // namespace game::ColourTools
