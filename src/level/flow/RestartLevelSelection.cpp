/*
 * Fades the screen and the sound out over half a second, then loads the level selection afresh.
 */
#include "level/flow/RestartLevelSelection.h"

#include "core/constants/GeneralString.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "level/flow/ScreenFade.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

constexpr float kFadeDuration = 0.5f;

}  // namespace

REGISTER_COMPONENT(RestartLevelSelection);

void RestartLevelSelection::Describe(Fields<RestartLevelSelection>& fields) {
    fields.Action("Restart", &RestartLevelSelection::Restart);
}

void RestartLevelSelection::Restart() {
    if (UIDisplayScript::Instance()) UIDisplayScript::Instance()->CloseLevelSelectCanvas();
    // Must come before the fade starts: afterwards it would jump the new fade to its end too, and
    // load the scene at once.
    Tweens::CompleteAll();
    ScreenFade::Instance()->FadeToBlack([] { Scenes::Load(GeneralString::LevelSelection); }, kFadeDuration, true);
}

}  // namespace game
