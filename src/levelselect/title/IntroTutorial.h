/// The title screen: reveals the logo, waits for a tap and hands over to the map. It can open with a path to draw.
#pragma once

#include "levelselect/OnePerScene.h"

namespace engine {
class Animator;
class LineRenderer;
class MeshRenderer;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class BeeScript;
class EndPointScript;
class MultiGradientChanger;
class RecolourAnimation;

class IntroTutorial : public OnePerScene<IntroTutorial> {
public:
    static void Describe(Fields<IntroTutorial>& fields);

    void Begin();
    void StartMainMenu();
    bool CanTapStart() const { return _canTapStart; }

    // The drawing tutorial, which runs when the scene has an intro bee.
    void DrawEnded(BeeScript* bee, bool isColouringLevel);
    void ReachedGoal();

private:
    void OnCreate() override { ClaimInstance(); }
    void OnUpdate() override;

    void ShowTapText(float delay);
    void Leave();
    void BeginDrawingTutorial();
    void HideGuide();
    void RevealLogo();

    bool _usingCanvasMenu = true;  ///< When true, opening the map is left to something else in the scene.
    Ref<Transform> _cameraStartPoint;
    Ref<SpriteRenderer> _huemendLogo;
    Ref<SpriteRenderer> _vendleText;  ///< Under the logo.
    Ref<Text> _tapToStartText;
    Ref<Object> _scenery;  ///< Switched off once the map has taken over.

    Ref<BeeScript> _introBee;
    Ref<EndPointScript> _introEndPoint;
    Ref<LineRenderer> _tutorialLines;
    Ref<Transform> _tutorialHand;
    Ref<MeshRenderer> _drawCBase;
    Ref<RecolourAnimation> _introBackground;

    Ref<Animator> _huemendLogoAnim;
    Ref<MultiGradientChanger> _multiGradientChanger;
    float _elapsedTime = 0.f;
    bool _canTapStart = false;
    bool _hasTappedStart = false;
};

}  // namespace game
