/// The buttons of the swipe pages: one for each theme, and one for each of a theme's stages.
#pragma once

#include "engine/render/Sprite.h"
#include "ui/blocks/AbstractSelectionButton.h"

namespace game {

/// What the two share. With a `Button` bound to "Press" beside it, keyboard and gamepad reach it too.
class SwipeButton : public AbstractSelectionButton {
public:
    static void Describe(Fields<SwipeButton>& fields);

    /// One that is not activated shows it in its first image.
    void InitButton(int number) override;
    void Press() { OnPointerDown({}); }

private:
    SpritePtr deactivatedImage;
};

class ThemeButtonScript : public SwipeButton {
public:
    using SwipeButton::InitButton;
    void InitButton() { InitButton(num); }
    void OnMouseDownCallback() override;
};

class StageButtonScript : public SwipeButton {
public:
    using SwipeButton::InitButton;
    void InitButton(int stageNum, int themeNo);
    void OnMouseDownCallback() override;

private:
    int themeNum = 0;
};

}  // namespace game
