/// A bar that shows the blanc left, and how much of it the drawn paths will use up. It glows when little is left.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BlancBarScript : public Component {
public:
    static void Describe(Fields<BlancBarScript>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Glow(bool glowing);
    void FollowCost(float fraction, float target, bool hasCost);

    Ref<Image> image;
    Ref<Text> energyText, costText;
    float blancAlertPercent = 0.5f;
    Color color1;
    Color color2{0.92f, 0.72f, 0.72f, 1.f};
    float duration = 0.5f;  ///< Seconds from one colour to the other.

    float t = 0.f;
    bool firstFade = true;  ///< On the way from `color1` to `color2`.
    float oldCost = 1.f;
    float currSecThreshold = 1.f;
};

}  // namespace game
