/*
 * Plays a single tutorial step around the progress display's crystal. `StartIntro` works out
 * whether the step is due, waits, and hands over to `Play` or goes straight to the callback.
 * `Play` stores the crystal's layout, moves it to the middle of the screen and enqueues the step;
 * `PutBack` reads that stored layout when the tutorial ends.
 */
#include "story/tutorials/IntroYellowCrystalMenu.h"

#include "core/prefs/SaveManager.h"
#include "core/tween/DelayedCalls.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "levelselect/overlays/ProgressCanvasScript.h"
#include "story/tutorials/IntroManager.h"

namespace game {
namespace {

constexpr float kHeldUpScale = 3.f;
constexpr float kGrowDuration = 0.6f;
constexpr float kMoveDuration = 0.8f;
constexpr float kReturnDuration = 0.5f;

/// The crystal of the map's progress display, which hangs from the top right corner; null without one.
RectTransform* ProgressCrystal() {
    const auto counter = ProgressCanvasScript::Instance();
    return counter ? counter->CrystalImage()->GetRect() : nullptr;
}

// Pivot, position and scale go back over the same time, because a change of pivot alone would
// shift the crystal on the screen.
void PutBack(RectTransform* crystal) {
    if (!crystal) return;
    const TransformTools::RectTransformData stored = TransformTools::GetStoredRectTransformData(crystal);
    crystal->MoveTo(stored._anchorPos, kReturnDuration);
    Tweens::Value(crystal, crystal->Pivot(), stored._pivot, kReturnDuration,
                  [crystal](Vec2 pivot) { crystal->SetPivot(pivot); });
    Tweens::Scale(crystal->GetTransform(), stored._scale, kReturnDuration);
}

}  // namespace

REGISTER_COMPONENT(IntroYellowCrystalMenu);

IntroYellowCrystalMenu* IntroYellowCrystalMenu::CreateIntro() {
    return Object::Create("IntroYellowCrystalMenu")->Add<IntroYellowCrystalMenu>();
}

void IntroYellowCrystalMenu::StartIntro(std::function<void()> endCallback, float delay) {
    const bool due = IntroManager::Instance() && !SaveManager::GetYellowCrystalMenuIntroPlayed();
    const Ref<RectTransform> crystal = due ? ProgressCrystal() : nullptr;
    // The preference is read again after the delay, so a second call made during the wait does not
    // play the step twice.
    const auto action = [crystal, endCallback = std::move(endCallback)] {
        if (crystal && !SaveManager::GetYellowCrystalMenuIntroPlayed()) return Play(crystal, endCallback);
        if (endCallback) endCallback();
    };
    TweenUtilities::RunAfterDelay(action, delay);
}

void IntroYellowCrystalMenu::Play(RectTransform* crystal, std::function<void()> endCallback) {
    // This has to come before the pivot, scale and position change, or `PutBack` would restore the
    // held-up state.
    TransformTools::StoreRectTransform(crystal);
    ProgressCanvasScript::Instance()->FadeInProgress();
    crystal->SetPivot(Vec2(0.5f));
    Tweens::Scale(crystal->GetTransform(), kHeldUpScale, kGrowDuration);
    // Measured from the top right corner with a centred pivot, minus half the canvas is its
    // middle: (-960, -540) on a canvas of 1920 by 1080.
    crystal->MoveTo(-0.5f * Canvas::Of(crystal->GetObject())->Size(), kMoveDuration);

    IntroManager& intro = *IntroManager::Instance();
    intro.OffsetTextPosition(0.f, 30.f, 0.f);
    // `endCallback` belongs to the step and runs once that has gone, while `PutBack` belongs to
    // the whole tutorial.
    intro.EnqueueIntroEventAutoSize(qm_string::IntroYellowCrystalMenu, std::move(endCallback), {crystal->GetObject()});
    intro.StartIntro([crystal = Ref(crystal)] { PutBack(crystal); }, true);
    SaveManager::SetYellowCrystalMenuIntroPlayed(true);
}

}  // namespace game
