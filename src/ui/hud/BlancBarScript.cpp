/*
 * Each frame reads the energy from GameControl and writes it to the texts, the bar's colour and
 * two shader thresholds. One threshold shows the present fraction at once; the other trails
 * towards what would remain after the paths are paid. Without a GameControl the bar keeps its last
 * look.
 */
#include "ui/hud/BlancBarScript.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/control/GameControl.h"

namespace game {

REGISTER_COMPONENT(BlancBarScript);

namespace {

constexpr char kFilled[] = "_MainThreshold";
constexpr char kLeftAfterPaths[] = "_SecThreshold";
constexpr float kCatchUp = 0.3f;  ///< Of the gap, each frame.
constexpr float kCloseEnough = 0.005f;

}  // namespace

void BlancBarScript::Describe(Fields<BlancBarScript>& fields) {
    fields.Add("energyText", &BlancBarScript::energyText)
        .Add("costText", &BlancBarScript::costText)
        .Add("blancAlertPercent", &BlancBarScript::blancAlertPercent)
        .Add("color1", &BlancBarScript::color1)
        .Add("color2", &BlancBarScript::color2)
        .Add("duration", &BlancBarScript::duration);
}

void BlancBarScript::OnStart() {
    image = Get<Image>();
    image->OwnMaterial()->SetFloat(kLeftAfterPaths, 1.f);
}

void BlancBarScript::OnUpdate() {
    const auto control = GameControl::Instance();
    if (!control) return;
    const float fraction = control->fractionBlanc, cost = control->TotalPathCost();
    // The cast drops decimals: 12.9 shows as 12.
    if (energyText) energyText->SetText(std::to_string(static_cast<int>(control->blanc)));
    if (costText) costText->SetText(fmt::format("{}", cost));

    Glow(fraction <= blancAlertPercent);
    image->OwnMaterial()->SetFloat(kFilled, fraction);
    // With a fraction of 0.8, a cost of 10 and a maximum of 50, the target is 0.8 - 0.2 = 0.6.
    FollowCost(fraction, fraction - cost / control->maxBlanc, cost != 0.f);
}

// `t` runs from 0 to 1 in `duration` seconds, then the direction flips. Leaving the alert resets
// both, so the next one starts from color1.
void BlancBarScript::Glow(bool glowing) {
    if (!glowing) {
        image->SetColor(color1);
        t = 0.f;
        firstFade = true;
        return;
    }
    t += Time::Delta() / duration;
    image->SetColor(firstFade ? Lerp(color1, color2, Clamp01(t)) : Lerp(color2, color1, Clamp01(t)));
    if (t < 1.f) return;
    firstFade = !firstFade;
    t = 0.f;
}

void BlancBarScript::FollowCost(float fraction, float target, bool hasCost) {
    // From 1 towards 0.6 it goes to 0.88, then 0.796. Rounding to thousandths can stall the last
    // 0.001, which the tolerance below absorbs.
    oldCost = std::nearbyint(Lerp(oldCost, target, kCatchUp) * 1000.f) / 1000.f;
    if (std::abs(target - oldCost) >= kCloseEnough || std::abs(oldCost - currSecThreshold) >= kCloseEnough) {
        currSecThreshold = oldCost;
    } else if (!hasCost) {
        // Once settled with no cost, the threshold takes the exact fraction.
        currSecThreshold = fraction;
    }
    image->OwnMaterial()->SetFloat(kLeftAfterPaths, currSecThreshold);
}

}  // namespace game
