/*
 * Shows a world's star count as text beside a crystal image, both of which start transparent and
 * fade together.
 */
#include "levelselect/overlays/ProgressCanvasScript.h"

#include "core/prefs/SaveManager.h"
#include "core/tools/ColourTools.h"
#include "core/tween/TweenUtilities.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kFadeTime = 0.8f;

}  // namespace

REGISTER_COMPONENT(ProgressCanvasScript);

void ProgressCanvasScript::Describe(Fields<ProgressCanvasScript>& fields) {
    fields.Add("_progressText", &ProgressCanvasScript::_progressText)
        .Add("_crystalImage", &ProgressCanvasScript::_crystalImage);
}

void ProgressCanvasScript::OnStart() {
    // Text and crystal stay invisible until FadeInProgress() is called, though the count for world
    // 1 is already filled in.
    _progressText->SetAlpha(0.f);
    ColourTools::SetImageAlphaRecursive(_crystalImage->GetObject(), 0.f);
    ShowStarsOfWorld(1);
}

void ProgressCanvasScript::SetProgressText(const std::string& text) {
    _progressText->SetText(text);
}

void ProgressCanvasScript::ShowStarsOfWorld(int world) {
    SetProgressText(fmt::format("{}/{}", SaveManager::GetStarsByWorld(world), Constants::LEVELS_PER_STAGE));
}

void ProgressCanvasScript::ClearTweens() {
    _progressTextFade.Complete();
    _crystalFade.Complete();
}

void ProgressCanvasScript::FadeTo(float alpha) {
    // Finishing the old pair first keeps two fades from driving the same alpha. A fade-out asked
    // for halfway through a fade-in therefore starts from 1, not from 0.5.
    ClearTweens();
    _progressTextFade = Tweens::Fade(_progressText, alpha, kFadeTime);
    _crystalFade = TweenUtilities::FadeAllImagesText(_crystalImage->GetObject(), alpha, kFadeTime);
}

}  // namespace game
