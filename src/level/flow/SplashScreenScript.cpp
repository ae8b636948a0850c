/*
 * Plays two logos in turn on one sprite renderer, each faded in and out, and then loads the level
 * selection. At the default 0.75 s a fade, that takes 4 x 0.75 = 3 s.
 */
#include "level/flow/SplashScreenScript.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"

namespace game {

REGISTER_COMPONENT(SplashScreenScript);

void SplashScreenScript::Describe(Fields<SplashScreenScript>& fields) {
    fields.Add("fadeDuration", &SplashScreenScript::fadeDuration)
        .Add("teamLogo", &SplashScreenScript::teamLogo)
        .Add("textGO", &SplashScreenScript::textGO);
}

void SplashScreenScript::OnCreate() {
    logoRenderer = GetObject()->FindChild("Logo")->Get<SpriteRenderer>();
    logoRenderer->SetColor(Color::White().WithAlpha(0.f));
}

void SplashScreenScript::OnStart() {
    const auto showAndHide = [this] {
        return Tweens::Sequence()
            .Append(Tweens::Fade(logoRenderer, 1.f, fadeDuration))
            .Append(Tweens::Fade(logoRenderer, 0.f, fadeDuration));
    };
    // The sprite is swapped between the two pairs of fades, while the alpha is 0, so the change is
    // not seen.
    Tweens::Sequence(this)
        .Append(showAndHide())
        .AppendCallback([this] { logoRenderer->SetSprite(teamLogo); })
        .Append(showAndHide())
        .AppendCallback([] { Scenes::Load("LevelSelection"); });
}

}  // namespace game
