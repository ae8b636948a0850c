/*
 * Sends the player from a button straight into one level. Releasing the pointer starts a white
 * fade, and once that has covered the screen the loading scene opens, with the level's name left
 * in the save data for it.
 */
#include "levelselect/doors/SecretLevelButton.h"

#include "core/constants/GeneralString.h"
#include "core/prefs/SaveManager.h"
#include "core/tween/TweenUtilities.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/overlays/LevelSelectStageIndicatorCanvas.h"

namespace game {
namespace {

constexpr float kVignetteAlpha = 82.f / 255.f;

}  // namespace

REGISTER_COMPONENT(SecretLevelButton);

void SecretLevelButton::Describe(Fields<SecretLevelButton>& fields) {
    fields.Add("_levelName", &SecretLevelButton::LevelName)
        .Add("_displayName", &SecretLevelButton::_displayName)
        .Add("_displayText", &SecretLevelButton::_displayText);
}

void SecretLevelButton::SetDisplayName(const std::string& name) {
    _displayName = name;
    if (_displayText) _displayText->SetText(name);
}

void SecretLevelButton::OnPointerUp(const PointerEvent&) {
    Log::Info("[SLB] Pressed secret level button");
    if (auto indicator = LevelSelectStageIndicatorCanvas::Instance()) indicator->PreventZoom();
    ScreenFade::Instance()->FadeToColour(Color::White(), {}, 0.6f);
    if (const Object* vignette = World::FindByName("Vignette"))
        Tweens::Fade(vignette->Get<Image>(), kVignetteAlpha, 0.4f);
    // Holds its own copy of the name, so the delayed call needs nothing from the button. The
    // override is stored before the load, so it is in place when the loading scene starts.
    const auto load = [level = LevelName] {
        SaveManager::SetCurrentPlayingStage(1);
        SaveManager::SetLevelToLoadOverride(level);
        Scenes::Load(GeneralString::LoadingScene);
    };
    // A tenth of a second longer than the white fade, so the scene changes under a covered screen.
    TweenUtilities::RunAfterDelay(load, 0.7f);
}

}  // namespace game
