/// Puts short-lived texts into the world: numbers, labels and banners. See "Prefabs/Effects/FloatingTexts".
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace game {

/// The first one lasts the whole run, and its texts are its children.
class UIFloatingText : public Component {
public:
    static void Describe(Fields<UIFloatingText>& fields);

    /// A number is green above 0 and otherwise red; any other text is black and stays longer.
    void Show(Vec3 position, const std::string& text);
    /// With a punch.
    void Show(Vec3 position, const std::string& text, Color color);
    /// Fades in and out; then `callback`, which may be empty, runs.
    void ShowNormalText(Vec3 position, const std::string& content, Color color, TweenCallback callback, float lifetime);
    /// Fades in, holds and fades out on a banner. `callback` runs even if the caller has destroyed the banner by then.
    Object* ShowBannerText(Vec3 position, const std::string& content, Color color, TweenCallback callback,
                           float lifetime);
    /// A text that stays until the caller destroys it.
    Object* GetNormalText(Vec3 position, const std::string& content, Color color);
    void Clear() {}

    static inline Ref<UIFloatingText> current;

    Template textObj, normalText, bannerText;
    float offsetY = 2.f;
    float textLife = 2.f;  ///< Seconds.

private:
    void OnCreate() override;

    Text* Spawn(const Template& source, Vec3 position, const std::string& content, Color color);
    /// A sequence at whose end the text goes and `callback` runs.
    Sequence LifeOf(const Text* text, TweenCallback callback);
};

}  // namespace game
