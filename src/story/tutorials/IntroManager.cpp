/*
 * Runs a tutorial as a queue of steps, each a text over a darkened scene with some objects lifted
 * above the veil. The Enqueue methods fill the queue, and StartIntro must come after them.
 * NextIntroEvent then sets up a step, a tap or something done with a bee leads to Advance, and the
 * end of the text's fade-out calls NextIntroEvent again, which leaves the old step and takes the
 * next. When none is left, the veil clears and EndIntro resets the state and runs the tutorial's
 * callback.
 */
#include "story/tutorials/IntroManager.h"

#include "actors/bees/BeeScript.h"
#include "core/constants/SortingLayers.h"
#include "core/constants/Tags.h"
#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/SaveManager.h"
#include "core/sound/SoundManager.h"
#include "core/strings/StringManager.h"
#include "core/tools/GeneralTools.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/control/GameControl.h"
#include "level/flow/SceneManager.h"
#include "level/flow/ScreenFade.h"
#include "level/goals/EndPointScript.h"
#include "story/tutorials/TutorialCanvas.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/hud/PlayingCanvasScript.h"

namespace game {
namespace {

using Control = PlayingCanvasScript::UIElements;

// Seconds; used only when StartIntro is asked for a delay.
constexpr float kVeilDelay = 0.3f;
constexpr int kHudOrderInStep = 1000;
constexpr int kHudOrderAfterStep = -600;

PlayingCanvasScript* Hud() {
    const auto display = UIDisplayScript::Instance();
    return display ? display->GetPlayingCanvasScript() : nullptr;
}

/// A wide screen's display carries the key prompts, which a step needs above the veil.
void SetWideHudOrder(int order) {
    if (const PlayingCanvasScript* hud = Hud(); hud && GeneralTools::IsWidescreen()) {
        hud->GetCanvas()->SetSortingOrder(order);
    }
}

/// As the veil, the fader lies a layer lower than usual, under whatever a step lifts.
void SetFaderLayer(std::string_view layer) {
    Canvas::Of(ScreenFade::Instance()->GetObject())->SetSortingLayer(layer);
}

void SetDrawingEnabled(bool enabled) {
    if (GameControl* control = GameControl::Instance()) enabled ? control->EnableDrawing() : control->DisableDrawing();
}

}  // namespace

REGISTER_COMPONENT(IntroManager);

void IntroManager::Describe(Fields<IntroManager>& fields) {
    fields.Add("eraseData", &IntroManager::eraseData)
        .Add("fadeDuration", &IntroManager::fadeDuration)
        .Add("_startingFadeDuration", &IntroManager::_startingFadeDuration);
}

void IntroManager::OnCreate() {
    if (Instance() != this) GetObject()->Destroy();
    if (eraseData) SaveManager::EraseData();
    textPos = GetObject()->FindChild("TextPosition")->GetTransform();
    _originalTextPos = TransformTools::GetLocalTransformData(textPos);
}

void IntroManager::OnStart() {
    StringManager::OnLanguageChange.Subscribe(this, &IntroManager::ShowIntroText);
}

void IntroManager::OnUpdate() {
    if (currentEvent) {
        const bool tapped = Input::MousePressed() || Input::Pressed("Enter");
        // A tap counts only when the step allows it, its delay has run out and its text has faded
        // in. During the fade-out currentEvent is still the old step, but waitingForTouch is
        // already false.
        if (tapped && currentEvent->CanTouchProgressEvent() && delayTime <= 0.f && waitingForTouch) Advance();
        // A path that was cut while the veil was still coming down leaves nothing to erase.
        const BeeScript* bee = currentEvent->DrawTarget;
        if (currentEvent->MustErase && bee && !bee->isValidPath && waitingForTouch) Advance();
    }
    // Runs from the setting up of the step, so the delay and the fade-in overlap: with a delay of
    // 2 and a fade of 0.5, taps count after 2 seconds, not 2.5.
    if (delayTime >= 0.f) delayTime -= Time::Delta();
}

// The focus objects' layers are recorded here, at queueing, and not when the step begins. A step
// queued while its objects are lifted would put them back on the lifted layer. The returned
// reference stays good as the queue grows, because the event itself sits behind a shared pointer.
IntroManager::IntroEvent& IntroManager::Enqueue(qm_string txt, float delay, IntroCallBack initcall,
                                                IntroCallBack callback, Focus focus) {
    return *introQueue.emplace_back(std::make_shared<IntroEvent>(IntroEvent{.IntroText = txt,
                                                                            .Delay = delay,
                                                                            .InitCall = std::move(initcall),
                                                                            .Callback = std::move(callback),
                                                                            .FocusGOs = FocusLift(std::move(focus))}));
}

void IntroManager::EnqueueIntroEvent(qm_string txt, Focus focus) {
    Enqueue(txt, 0.f, {}, {}, std::move(focus));
}

void IntroManager::EnqueueIntroEvent(std::string prepend, qm_string txt, Focus focus) {
    Enqueue(txt, 0.f, {}, {}, std::move(focus)).Prepend = std::move(prepend);
}

void IntroManager::EnqueueIntroEvent(qm_string txt, IntroCallBack callback, Focus focus) {
    Enqueue(txt, 0.f, {}, std::move(callback), std::move(focus));
}

void IntroManager::EnqueueIntroEventAutoSize(qm_string txt, IntroCallBack callback, Focus focus) {
    Enqueue(txt, 0.f, {}, std::move(callback), std::move(focus)).AutoSize = true;
}

void IntroManager::EnqueueIntroEventWithDelay(qm_string txt, float time, IntroCallBack callback, Focus focus) {
    Enqueue(txt, time, {}, std::move(callback), std::move(focus));
}

void IntroManager::EnqueueIntroEventWithInitCallback(qm_string txt, IntroCallBack initcall, IntroCallBack callback,
                                                     Focus focus) {
    Enqueue(txt, 0.f, std::move(initcall), std::move(callback), std::move(focus));
}

void IntroManager::EnqueueIntroEventWithInitCallback(qm_string txt, float time, IntroCallBack initcall,
                                                     IntroCallBack callback, Focus focus) {
    Enqueue(txt, time, std::move(initcall), std::move(callback), std::move(focus));
}

void IntroManager::EnqueueAutoIntroEventWithInitCallback(qm_string txt, float delay, IntroCallBack initcall,
                                                         IntroCallBack callback, Focus focus) {
    Enqueue(txt, delay, std::move(initcall), std::move(callback), std::move(focus));
}

void IntroManager::EnqueueIntroEventWithInitCallbackAutoSize(qm_string txt, float time, IntroCallBack initcall,
                                                             IntroCallBack callback, Focus focus) {
    Enqueue(txt, time, std::move(initcall), std::move(callback), std::move(focus)).AutoSize = true;
}

// Ends when a stroke leaves the bee with a valid path; an invalid one lets the player try again.
void IntroManager::EnqueueIntroDrawEventWithInitCallback(qm_string txt, float time, IntroCallBack initcall,
                                                         IntroCallBack callback, BeeScript* bee, Focus focus) {
    IntroEvent& step = Enqueue(txt, time, std::move(initcall), std::move(callback), std::move(focus));
    step.MustDraw = true;
    step.DrawTarget = bee;
}

void IntroManager::EnqueueIntroTouchBeeEventWithInitCallback(qm_string txt, float time, IntroCallBack initcall,
                                                             IntroCallBack callback, BeeScript* bee, Focus focus) {
    IntroEvent& step = Enqueue(txt, time, std::move(initcall), std::move(callback), std::move(focus));
    step.TouchBee = true;
    step.DrawTarget = bee;
}

// Listens for OnPathErase, and OnUpdate ends the step too if the bee has no valid path once the
// text has faded in.
void IntroManager::EnqueueIntroEraseEventWithInitCallback(qm_string txt, float time, IntroCallBack initcall,
                                                          IntroCallBack callback, BeeScript* bee, Focus focus) {
    IntroEvent& step = Enqueue(txt, time, std::move(initcall), std::move(callback), std::move(focus));
    step.MustErase = true;
    step.DrawTarget = bee;
}

// Opened on first use and kept, so OffsetTextPosition may be called before StartIntro.
TutorialCanvas& IntroManager::Screen() {
    if (!_tutorialCanvas) {
        _tutorialCanvas = UIDisplayScript::Instance()->Open<TutorialCanvas>(CanvasPrefabString::TUTORIALCANVAS);
    }
    return *_tutorialCanvas;
}

// With an empty queue nothing happens, and the callback is dropped without being called.
void IntroManager::StartIntro(IntroCallBack callback, bool withDelay) {
    if (introQueue.empty()) return;
    Screen().Open();
    Callback = std::move(callback);
    if (const Camera* camera = Camera::Main()) GetTransform()->SetPosition(WithZ(camera->GetTransform()->Position2D()));
    SetDrawingEnabled(false);
    if (PlayingCanvasScript* hud = Hud()) {
        for (const Control control : {Control::SETTINGS, Control::PLAY, Control::INFO}) {
            hud->SetAvailability(control, false);
        }
    }
    introOngoing = true;
    FadeToBlack(withDelay);
    OnTutorialStarted();
}

void IntroManager::FadeToBlack(bool withDelay) {
    // The fade can outlast this manager, so the callback holds a Ref and tests it.
    const auto next = [self = Ref(this)] {
        if (self) self->NextIntroEvent();
    };
    const auto fader = ScreenFade::Instance();
    fader->SetFadeColour(Color::Black());
    SetFaderLayer(SortingLayers::UI);
    // Stops at kVeilAlpha and stays there until the last step is over; the first step begins when
    // this fade is done.
    fader->FadeToColour(Color::Black().WithAlpha(kVeilAlpha), next, _startingFadeDuration)
        .SetDelay(withDelay ? kVeilDelay : 0.f);
}

void IntroManager::NextIntroEvent() {
    Log::Info("[IM] Starting next intro event. IntroIndex: {}, Events in queue: {}", introIndex, introQueue.size());
    // Comes before the end is tested, so a step's callback can still queue further steps. It also
    // comes before the new focus is lifted: an object in both steps would otherwise be put back
    // down.
    if (currentEvent) LeaveCurrentEvent();
    // Advance has counted already: after the last of three steps introIndex is 3.
    if (introIndex >= introQueue.size()) return FadeToClearAndEnd();

    currentEvent = introQueue[introIndex];
    // Lets Advance work again; it has been blocked since the step before began to leave.
    _isLeaving = false;
    // Runs before the lift and the text, so it can still change the scene or move the text
    // position.
    if (currentEvent->InitCall) currentEvent->InitCall();
    currentEvent->FocusGOs.ChangeFocusLayerToUI();
    SetWideHudOrder(kHudOrderInStep);
    ShowIntroText();
    // Until the text is fully in, neither a tap nor a missing path can end the step.
    Screen().FadeIn(fadeDuration).OnComplete(this, [this] { waitingForTouch = true; });
    WaitForPlayer(*currentEvent);
    delayTime = currentEvent->Delay;
}

void IntroManager::FadeToClearAndEnd() {
    const auto end = [self = Ref(this)] {
        if (self) self->EndIntro();
    };
    ScreenFade::Instance()->FadeToClear(end, fadeDuration);
}

void IntroManager::LeaveCurrentEvent() {
    // Taken out first, so that currentEvent is null while the callback runs; the local pointer
    // keeps the step alive even if the queue is cleared.
    const std::shared_ptr<IntroEvent> step = std::exchange(currentEvent, nullptr);
    step->FocusGOs.ChangeFocusLayerToOriginal();
    SetWideHudOrder(kHudOrderAfterStep);
    if (BeeScript* bee = step->DrawTarget) {
        // All four are dropped, whichever were taken, so that a later stroke does not advance some
        // other step.
        bee->OnDrawEnd.Unsubscribe(this);
        bee->OnDrawBegin.Unsubscribe(this);
        bee->OnSwitchCharacter.Unsubscribe(this);
        bee->OnPathErase.Unsubscribe(this);
    }
    if (step->Callback) step->Callback();
}

void IntroManager::ShowIntroText() {
    if (!currentEvent) return;
    const IntroEvent& step = *currentEvent;
    Screen().SetStep(step.Prepend, step.IntroText, step.CanTouchProgressEvent(), step.FocusGOs);
}

void IntroManager::WaitForPlayer(const IntroEvent& step) {
    // Drawing is on just for steps that a tap cannot end. An erase step leaves it as the step
    // before did.
    if (!step.MustErase) SetDrawingEnabled(!step.CanTouchProgressEvent());
    BeeScript* bee = step.DrawTarget;
    if (!bee) return;
    if (step.MustDraw) bee->OnDrawEnd.Subscribe(this, &IntroManager::ProceedToNextEvent);
    if (step.MustErase) bee->OnPathErase.Subscribe(this, &IntroManager::EraseEventCallback);
    if (step.TouchBee) {
        bee->OnDrawBegin.Subscribe(this, &IntroManager::ProceedToNextEventOnDrawBegin);
        bee->OnSwitchCharacter.Subscribe(this, &IntroManager::ProceedToNextEventOnSwitchCharacter);
    }
}

void IntroManager::ProceedToNextEvent(BeeScript* bee, bool /*isColouringLevel*/) {
    if (!bee || bee->isValidPath) Advance();
}

void IntroManager::ProceedToNextEventOnDrawBegin(BeeScript*, bool isFirst) {
    if (isFirst) Advance();
}

void IntroManager::ProceedToNextEventOnSwitchCharacter(BeeScript* bee, bool switchPerformed) {
    // When OnDrawBegin has already ended the step, a switch must not select the bee again.
    if (!switchPerformed || _isLeaving) return;
    Log::Info("Proceed to next event on switch character called");
    bee->OnSelected(true);
    Advance();
}

void IntroManager::Advance() {
    // Several triggers can arrive during one fade-out, and a second would skip a step.
    if (std::exchange(_isLeaving, true)) return;
    // A shift by OffsetTextPosition thus lasts one step. The next step's InitCall runs after the
    // fade-out and so can shift the text anew.
    Reset();
    SoundManager::Instance()->PlayAudioById(SoundManager::SOUND_UI_NEXT1);
    waitingForTouch = false;
    ++introIndex;
    Screen().EmphasiseNext();
    Screen().FadeOut(fadeDuration).OnComplete(this, [this] { NextIntroEvent(); });
}

void IntroManager::EndIntro() {
    SetFaderLayer(SortingLayers::OVERUI);
    SetDrawingEnabled(true);
    if (PlayingCanvasScript* hud = Hud()) {
        hud->SetAvailability(Control::SETTINGS, true);
        hud->SetAvailability(Control::PLAY, true);
    }
    Screen().Close();
    // The state is cleared before the callback, which can then queue and start another tutorial;
    // clearing afterwards would wipe out its steps.
    introOngoing = false;
    introIndex = 0;
    ClearIntroQueue();
    // A copy, as the callback may start another tutorial.
    if (const IntroCallBack callback = Callback) callback();
    OnTutorialEnded();
}

void IntroManager::TriggerIntroEvent(IntroTriggerEvent eventType, bool onlyHappenOnce, IntroCallBack callback,
                                     const IntroCallBack& initCall) {
    if (introOngoing || Scenes::Active()->Name().find("LevelSelection") != std::string::npos) return;
    const std::string key(EnumName(eventType));
    Log::Info("TRIGGER: {}", key);
    // A stored key blocks its event even when onlyHappenOnce is false for this call.
    if (PPrefWrapper::HasKey(key)) return;
    // Stored before the tutorial runs, so one that is broken off does not come again.
    if (onlyHappenOnce) PPrefWrapper::SetInt(key, 1);
    if (initCall) initCall();

    using enum IntroTriggerEvent;
    switch (eventType) {
        case DRAWTOYELLOWCRYSTAL: return StartDrawToYellowCrystalIntro(std::move(callback));
        case COLLECTCRYSTAL: return StartCollectCrystalIntro(std::move(callback));
        // This and the events below start no tutorial, so the callback is dropped.
        case BRODIE:
        case DRAWTUTORIAL:
        case BROSIS: return Log::Info("UNDEFINED TRIGGER EVENT");
        case BEECLASH:
        case BEEDEAD:
        case ENDLEVEL: return;
    }
}

void IntroManager::StartDrawToYellowCrystalIntro(IntroCallBack callback) {
    // May come before StartIntro, as no Reset runs ahead of the first step; Advance undoes it.
    OffsetTextPosition(0.f, -6.23f, 0.f);
    const EndPointScript* crystal = EndPointScript::GetUndestroyedCrystal();
    // Without a crystal the focus holds a null, which FocusLift passes over, and the text is shown
    // alone.
    EnqueueIntroEvent(qm_string::DrawToYellowCrystalTutorial, {crystal ? crystal->GetObject() : nullptr});
    StartIntro(std::move(callback), false);
}

void IntroManager::StartCollectCrystalIntro(IntroCallBack callback) {
    EnqueueIntroEvent(qm_string::CollectCrystalTutorial, {World::FindByTag(Tags::RESOURCE)});
    StartIntro(std::move(callback), true);
}

void IntroManager::OffsetTextPosition(float x, float y, float z) {
    Screen().SetMargins(x, y, z);
    // Adds to where the position is, so two calls without a Reset between them add up.
    textPos->Translate(Vec3(x, y, z));
}

void IntroManager::Reset() {
    TransformTools::SetLocalTransformData(textPos, _originalTextPos);
}

void IntroManager::OnLevelEnd() {
    Reset();
    // Lets the DRAWTUTORIAL event pass the key test in TriggerIntroEvent again.
    PPrefWrapper::DeleteKey(std::string(EnumName(IntroTriggerEvent::DRAWTUTORIAL)));
    if (SceneManager* level = SceneManager::Instance()) level->OnLevelEndDelegates.Unsubscribe(this);
}

// A view of 18 by 9 gives a box of 18 by 2 and a text size of 12, so the text size follows the
// width alone.
void IntroManager::AutoSizeIntroText(Text* text) const {
    const Vec2 view = Camera::Main()->ViewSize();
    text->GetRect()->SetSize({view.x, view.y / 4.5f});
    text->Style.size = view.x / 1.5f;
}

}  // namespace game
