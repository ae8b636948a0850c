/// The first tutorial: draw a path, pick the bee again, draw through the yellow crystal, and find Play.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "story/tutorials/levels/LevelIntro.h"

namespace game {

class BeeScript;
class PathEraser;

class Intro1_2 : public LevelIntro {
public:
    static void Describe(Fields<Intro1_2>& fields);

    void BeginPlay() override;
    void StartIntro() override;

private:
    void EnqueueSteps(IntroManager& intro) override;

    void BeginFirstPath();
    void EndFirstPath();
    void ShowHighlighter() { SetHighlighted(true); }
    void HideHighlighter() { SetHighlighted(false); }
    void BeginSecondPath();
    void EndSecondPath();
    void ShowFakePlayButton();
    void RemoveFakePlayButton();

    void SetHighlighted(bool on);
    void LiftVeil();
    void LowerVeil(float duration);

    Ref<Object> endCrystal, yellowCrystal;
    Ref<Object> outlineBackground;  ///< Its polygon collider takes the shape of the ground, whose edge it shows.
    Ref<Object> _hexHighlighter;
    std::vector<Ref<Object>> Path;  ///< The hand goes by way of the first.
    SpritePtr cursorSprite, playButtonSprite;
    Vec3 offset{0.f, 2.f, 0.f};  ///< From the hand's fingertip to its middle.

    Ref<BeeScript> _bee;
    Ref<PathEraser> _eraser;
    Ref<Object> cursor, _fakePlayButton;
    Sequence _handMotion;
    bool _isInDrawTutorial = false;
    bool _hasActivatedBeeDraw = false;  ///< The veil has been lifted for this step's drawing.
};

}  // namespace game
