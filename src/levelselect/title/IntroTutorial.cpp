/*
 * Begin prepares the camera, the fade and the prompt, then either starts the drawing tutorial or
 * schedules the tap text. In the tutorial the bee's events lead through DrawEnded and ReachedGoal
 * to RevealLogo, which ends in the same ShowTapText as the short route. That method raises
 * _canTapStart when its fade completes, OnUpdate waits for the flag, and Leave plays the closing
 * sequence and hands over to the map. The steps are chained by tween callbacks, so changing one
 * duration moves whatever follows it.
 */
#include "levelselect/title/IntroTutorial.h"

#include "actors/bees/BeeScript.h"
#include "core/prefs/PPrefWrapper.h"
#include "core/strings/InitTMP.h"
#include "core/strings/qm_string.h"
#include "core/tween/TweenUtilities.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/CameraEffects.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "level/control/GameControl.h"
#include "level/flow/ScreenFade.h"
#include "level/goals/EndPointScript.h"
#include "level/music/HuemendBGM.h"
#include "levelselect/MenuCamera.h"
#include "levelselect/map/LevelSelectionBase.h"
#include "levelselect/walking/MenuPlay.h"
#include "platform/Device.h"
#include "ui/UiSound.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/hud/PlayingCanvasScript.h"
#include "visuals/backdrops/MultiGradientChanger.h"
#include "visuals/recolour/RecolourAnimation.h"

namespace game {
namespace {

// Bloom makes pixels brighter than the threshold glow. At 10 ordinary colours stay well below it,
// while 0.3 lets fairly dim ones glow on the map.
constexpr float kNoBloomThreshold = 10.f, kMapBloomThreshold = 0.3f;
constexpr float kTapTextDelay = 3.5f;
// Leave starts its white fade at 1.8 seconds and gives it 1 second, so 2.8 is the moment the
// screen is covered. An earlier hand-over would show the title being swapped for the map.
constexpr float kHandOverTime = 2.8f;  ///< Seconds from the tap.
constexpr float kLeavingLogoGrowth = 6.f;

// Where the logo comes to rest after the drawing tutorial.
constexpr float kRevealedLogoScale = 1.55f;
constexpr float kRevealedLogoX = -27.6f;

void SetBloomThreshold(float threshold) {
    if (auto* bloom = MenuCamera::Get().Get<BloomEffect>()) bloom->Threshold = threshold;
}

// Accepts null, so callers can pass scene references that were left unset.
void SetActive(const Component* component, bool active) {
    if (component) component->GetObject()->SetActive(active);
}

// Tweens already running on the transform are stopped first, so that they don't go on moving the
// object while it fades. It is switched off once the fade has completed.
void FadeAway(const Component* component) {
    if (!component) return;
    Object* object = component->GetObject();
    Tweens::Kill(object->GetTransform());
    TweenUtilities::FadeAllSprites(object, 0.f, 0.4f).OnComplete(object, [object] { object->SetActive(false); });
}

}  // namespace

REGISTER_COMPONENT(IntroTutorial);

// StartMainMenu is exposed as an action because Leave calls it only when _usingCanvasMenu is
// false. The animator and the gradient changer are not listed, since Begin looks them up.
void IntroTutorial::Describe(Fields<IntroTutorial>& fields) {
    fields.Add("_usingCanvasMenu", &IntroTutorial::_usingCanvasMenu)
        .Add("_cameraStartPoint", &IntroTutorial::_cameraStartPoint)
        .Add("_huemendLogo", &IntroTutorial::_huemendLogo)
        .Add("_vendleText", &IntroTutorial::_vendleText)
        .Add("_tapToStartText", &IntroTutorial::_tapToStartText)
        .Add("_scenery", &IntroTutorial::_scenery)
        .Add("_introBee", &IntroTutorial::_introBee)
        .Add("_introEndPoint", &IntroTutorial::_introEndPoint)
        .Add("_tutorialLines", &IntroTutorial::_tutorialLines)
        .Add("_tutorialHand", &IntroTutorial::_tutorialHand)
        .Add("_drawCBase", &IntroTutorial::_drawCBase)
        .Add("_introBackground", &IntroTutorial::_introBackground)
        .Action("StartMainMenu", &IntroTutorial::StartMainMenu);
}

void IntroTutorial::Begin() {
    if (_scenery) _scenery->SetActive(true);
    _huemendLogoAnim = _huemendLogo->Get<Animator>();
    MenuCamera::JumpTo(_cameraStartPoint);
    SetBloomThreshold(kNoBloomThreshold);
    RecolourableManager::UpdateRecolourables();

    const auto fader = ScreenFade::Instance();
    fader->SetFadeColour(Color::Black());
    // With an intro bee the logo is left out here, because RevealLogo triggers the same animation
    // after the tutorial.
    const auto showLogo = [logo = _introBee ? nullptr : _huemendLogoAnim] {
        if (logo) logo->SetTrigger("Begin");
    };
    fader->FadeToClear(showLogo, 1.f, /*fadeSound=*/true).SetDelay(1.f);

    auto* localiser = _tapToStartText->Get<InitTMP>();
    // The key has to be chosen before InitText is called.
    localiser->text = NameOf(platform::Device::IsPhone() ? qm_string::TapToStart : qm_string::PressAnyKey);
    localiser->InitText();

    // The reference is kept so that Leave can switch the changer on again at the hand-over.
    _multiGradientChanger = World::Find<MultiGradientChanger>();
    SetActive(_multiGradientChanger, false);
    _introBee ? BeginDrawingTutorial() : ShowTapText(kTapTextDelay);
}

// Taps count only after the delay and the one-second fade. With kTapTextDelay that is 3.5 + 1 =
// 4.5 seconds after Begin.
void IntroTutorial::ShowTapText(float delay) {
    Tweens::Fade(_tapToStartText, 1.f, 1.f).SetDelay(delay).OnComplete(this, [this] { _canTapStart = true; });
}

void IntroTutorial::OnUpdate() {
    _elapsedTime += Time::Delta();
    // _hasTappedStart stays true after the first tap, so Leave cannot run a second time.
    if (!_canTapStart || _hasTappedStart || !(Input::MousePressed() || Input::AnyPressed())) return;
    // On a phone Escape asks to quit instead of starting the game. Other devices give it no
    // special treatment.
    if (platform::Device::IsPhone() && Input::KeyPressed(Key::Escape)) return World::RequestQuit();
    Leave();
}

// Appended steps run one after another: the logo's fade until 0.7 seconds, the prompt's until 1.2,
// then the growth until 3.0. Inserted steps sit at fixed times from the start, so they don't shift
// when an appended duration changes. The target scale is read now, as the sequence is built: a
// logo resting at 1.55 grows to 9.3.
void IntroTutorial::Leave() {
    _hasTappedStart = true;
    _canTapStart = false;
    Tweens::Kill(_tapToStartText);
    PlayUiSound(SoundManager::SOUND_UI_PLAY);

    Transform* logo = _huemendLogo->GetTransform();
    Tweens::Sequence(this)
        .Append(Tweens::Fade(_huemendLogo, 1.f, 0.7f))
        .AppendCallback([this] {
            if (_huemendLogoAnim) _huemendLogoAnim->SetTrigger("FadeOut");
            // The callback runs at 0.7 seconds, so the sound comes at 1.2, just as the logo starts
            // to grow.
            TweenUtilities::RunAfterDelay([] { PlayUiSound(SoundManager::SOUND_UI_ENTER_GAME); }, 0.5f);
        })
        .Append(Tweens::Fade(_tapToStartText, 0.f, 0.5f))
        .Append(Tweens::Scale(logo, logo->LocalScale() * kLeavingLogoGrowth, 1.8f).SetEase(Ease::InCubic))
        .Insert(1.2f, Tweens::Fade(_vendleText, 0.f, 1.1f))
        .InsertCallback(1.8f, [] { ScreenFade::Instance()->FadeToColour(Color::White(), {}, 1.f); })
        .InsertCallback(kHandOverTime, [this] {
            SetActive(_multiGradientChanger, true);
            if (!_usingCanvasMenu) StartMainMenu();
        });
}

void IntroTutorial::StartMainMenu() {
    Log::Info("Starting main menu");
    if (_scenery) _scenery->SetActive(false);
    // The map's own Begin is expected to clear the white screen, as WalkingLevelSelect does.
    if (auto* controller = World::Find<LevelSelectionBase>()) controller->Begin(-1);
    SetBloomThreshold(kMapBloomThreshold);
    SetActive(_tapToStartText, false);
}

void IntroTutorial::BeginDrawingTutorial() {
    MenuPlay::Begin(*_introBee);
    _introBee->OnDrawEnd.Subscribe(this, &IntroTutorial::DrawEnded);
    _introBee->OnReachedEnd.Subscribe(this, [this](BeeScript*) { ReachedGoal(); });
}

void IntroTutorial::HideGuide() {
    SetActive(_tutorialLines, false);
    SetActive(_tutorialHand, false);
}

void IntroTutorial::DrawEnded(BeeScript* bee, bool /*isColouringLevel*/) {
    // An invalid path leaves the guide on screen and the bee where it is.
    if (!bee->isValidPath) return;
    HideGuide();
    if (auto* display = UIDisplayScript::Instance()->GetPlayingCanvasScript()) display->DisplayText("");
    GameControl::Instance()->Play();
}

void IntroTutorial::ReachedGoal() {
    Log::Info("Ended tutorial");
    PPrefWrapper::SetInt("FIRSTRUN", 1);
    HideGuide();
    FadeAway(_introBee);
    FadeAway(_introEndPoint);
    if (auto* music = World::Find<HuemendBGM>()) music->StartBGM(false, SoundManager::kDefaultCrossFade);
    SoundManager::Instance()->FadeIn(0.1f);
    RevealLogo();
}

// The tap text is requested after 2.3 + 1 + 4.5 + 2.8 = 10.6 seconds, as the joined move shares
// the scaling's 4.5. With ShowTapText's own delay and fade, a tap counts from 13.6 seconds on.
void IntroTutorial::RevealLogo() {
    const auto turnBase = [this](float degrees) {
        if (_drawCBase)
            _drawCBase->GetTransform()->SetRotation(glm::angleAxis(glm::radians(degrees), Vec3(0.f, 1.f, 0.f)));
    };
    Transform* logo = _huemendLogo->GetTransform();
    Tweens::Sequence(this)
        .Append(Tweens::Value(this, 0.f, -180.f, 2.3f, turnBase))
        .AppendCallback([this] {
            if (_huemendLogoAnim) _huemendLogoAnim->SetTrigger("Begin");
        })
        .Append(Tweens::Fade(_huemendLogo, 1.f, 1.f))
        .Append(Tweens::Scale(logo, kRevealedLogoScale, 4.5f).SetEase(Ease::OutQuart))
        .Join(Tweens::MoveX(logo, kRevealedLogoX, 4.5f).SetEase(Ease::OutQuint))
        .AppendInterval(2.8f)
        .AppendCallback([this] {
            if (_introBackground) _introBackground->SetEnabled(true);
            RecolourAnimation::RecolourAllRecolourables();
            SetActive(_drawCBase, false);
            ShowTapText(2.f);
        });
}

}  // namespace game
