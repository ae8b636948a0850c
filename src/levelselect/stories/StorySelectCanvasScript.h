/// The overlay of the story strip, and the way back from it to the chapters.
#pragma once

#include <functional>

#include "levelselect/OnePerScene.h"
#include "ui/canvas/CanvasBase.h"

namespace engine {
class Button;
}

namespace game {

class StoryMenu;

class StorySelectCanvasScript : public OnePerScene<StorySelectCanvasScript, CanvasBase> {
public:
    static void Describe(Fields<StorySelectCanvasScript>& fields);

    /// Opens the overlay, and takes the camera to a story of the strip. It comes back to `returnTo`.
    static void Open(StoryMenu& strip, int storyIndex, Vec2 returnTo, std::function<void()> onReturn);

    void ReturnToChapterSelect();
    void PreviousStory() { TurnPage(/*isLeft=*/true); }
    void NextStory() { TurnPage(/*isLeft=*/false); }
    bool IsOtherInputAllowed() const override { return true; }

    Vec2 LastCameraPosition{0.f};
    std::function<void()> ReturnCallback;
    Ref<StoryMenu> LinkedStoryMenu;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void TurnPage(bool isLeft);
    void FinishReturn();

    Ref<Button> _backButton;
    Ref<Object> _previousButton, _nextButton;
    bool _transitioning = false;
};

}  // namespace game
