/// The menu of a paused or finished picture story: resume, skip or next story, and back to the map.
#pragma once

#include <functional>

#include "core/constants/Constants.h"
#include "engine/render/Sprite.h"
#include "ui/canvas/CanvasBase.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class InitTMP;

/// Resuming only switches its canvas off, and the same menu is begun again the next time.
class EndStoryCanvasScript : public CanvasBase {
public:
    static constexpr float NavigationInterval = 0.35f;  ///< Seconds between steps of the selection.

    static void Describe(Fields<EndStoryCanvasScript>& fields);

    static void StartCanvas(bool viewingStoryFromMenu, bool storyEnded);

    void BeginCanvas();
    /// From the story strip, Next leads only to a story that has been seen.
    void CheckNextButton();
    void SetHighlightedButton(int slot);
    void CloseCanvas(std::function<void()> callback = {});

    void ResumeStory();
    void ClickedNextButton();
    void ReturnToHome();

    bool IsOtherInputAllowed() const override { return !_active; }

    bool IsViewingFromMenu = false;
    bool HasStoryEnded = false;

private:
    void OnCreate() override { TakeMainCamera(); }
    void OnStart() override { BeginCanvas(); }
    void OnUpdate() override;

    Button* ButtonIn(int slot) const;
    static int SlotOf(const Button* button);
    void MoveSelection();
    void ShowPromptFor(Constants::PromptsTypes type);
    void PlayNextStory();

    Ref<Button> _nextStoryButton, _backToHomeButton, _resumeButton;
    Ref<Object> _buttonHolder;  ///< Its children are the slots, each holding one button.
    Ref<InitTMP> _nextLabel;
    Ref<Object> _promptHolder;
    Ref<Image> _resumeKeyImage;
    SpritePtr _keyboardPauseSprite, _controllerPauseSprite;

    bool _active = false;
    bool _skipThisFrame = false;  ///< So that the press that opened the menu does not also close it.
    int _currentlySelectedItem = 0;
    double _lastPressTime = -NavigationInterval;
    Constants::PromptsTypes _promptsType = Constants::PromptsTypes::KEYBOARD;
    RoutineHandle _unlocking;
};

}  // namespace game
