/// Shows the game's logo and then the team's, and goes on to the menu.
#pragma once

#include "core/Prelude.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

/// The first logo is the sprite of the child "Logo".
class SplashScreenScript : public Component {
public:
    static void Describe(Fields<SplashScreenScript>& fields);

    float fadeDuration = 0.75f;  ///< Of each of the four fades.
    SpritePtr teamLogo;
    Ref<Object> textGO;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<SpriteRenderer> logoRenderer;
};

}  // namespace game
