/// The tutorial engine: dims the screen and plays a list of steps, each a text with the objects that it talks about.
#pragma once

#include <functional>
#include <memory>

#include "core/Singleton.h"
#include "core/strings/qm_string.h"
#include "core/tools/TransformTools.h"
#include "story/tutorials/FocusLift.h"

namespace engine {
class Text;
}

namespace game {

class BeeScript;
class TutorialCanvas;

/// Put the template "Prefabs/Story/IntroManager" in a scene. A script enqueues its steps and calls `StartIntro`.
class IntroManager : public Singleton<IntroManager> {
public:
    using IntroCallBack = std::function<void()>;
    using Focus = std::vector<Ref<Object>>;

    /// One step. With none of the three kinds set, a tap moves it on.
    struct IntroEvent {
        qm_string IntroText = qm_string::NullString;
        std::string Prepend;
        float Delay = 0.f;       ///< Seconds before a tap counts.
        IntroCallBack InitCall;  ///< Before the step shows.
        IntroCallBack Callback;  ///< Once it has gone.
        bool MustDraw = false;
        bool TouchBee = false;
        bool MustErase = false;
        bool AutoSize = false;  ///< Every text is fitted to the screen, so this changes nothing.
        Ref<BeeScript> DrawTarget;
        FocusLift FocusGOs;

        bool CanTouchProgressEvent() const { return !MustDraw && !TouchBee && !MustErase; }
    };

    /// A member's name is also the preference key that remembers it.
    enum class IntroTriggerEvent {
        BEECLASH,
        BEEDEAD,
        BRODIE,
        ENDLEVEL,
        DRAWTUTORIAL,
        BROSIS,
        DRAWTOYELLOWCRYSTAL,
        COLLECTCRYSTAL
    };

    static constexpr float kVeilAlpha = 210.f / 255.f;

    static void Describe(Fields<IntroManager>& fields);

    /// `IntroOngoing` of the scene's engine; false in a scene that has none.
    static bool IsOngoing() { return Instance() && Instance()->IntroOngoing(); }
    bool IntroOngoing() const { return introOngoing; }
    /// From the first step enqueued until the tutorial ends.
    bool HasIntrosInQueue() const { return !introQueue.empty(); }

    // Steps that a tap moves on.
    void EnqueueIntroEvent(qm_string txt, Focus focus);
    void EnqueueIntroEvent(std::string prepend, qm_string txt, Focus focus);
    void EnqueueIntroEvent(qm_string txt, IntroCallBack callback, Focus focus);
    void EnqueueIntroEventAutoSize(qm_string txt, IntroCallBack callback, Focus focus);
    void EnqueueIntroEventWithDelay(qm_string txt, float time, IntroCallBack callback, Focus focus);
    void EnqueueIntroEventWithInitCallback(qm_string txt, IntroCallBack initcall, IntroCallBack callback, Focus focus);
    void EnqueueIntroEventWithInitCallback(qm_string txt, float time, IntroCallBack initcall, IntroCallBack callback,
                                           Focus focus);
    void EnqueueAutoIntroEventWithInitCallback(qm_string txt, float delay, IntroCallBack initcall,
                                               IntroCallBack callback, Focus focus);
    void EnqueueIntroEventWithInitCallbackAutoSize(qm_string txt, float time, IntroCallBack initcall,
                                                   IntroCallBack callback, Focus focus);

    // Steps that wait for the bee to be given a path, to be picked, or to have its path erased.
    void EnqueueIntroDrawEventWithInitCallback(qm_string txt, float time, IntroCallBack initcall,
                                               IntroCallBack callback, BeeScript* bee, Focus focus);
    void EnqueueIntroTouchBeeEventWithInitCallback(qm_string txt, float time, IntroCallBack initcall,
                                                   IntroCallBack callback, BeeScript* bee, Focus focus);
    void EnqueueIntroEraseEventWithInitCallback(qm_string txt, float time, IntroCallBack initcall,
                                                IntroCallBack callback, BeeScript* bee, Focus focus);

    /// With no steps enqueued it does nothing, and never calls back.
    void StartIntro(IntroCallBack callback, bool withDelay);
    /// Drops the steps still to come.
    void SkipIntro() { introQueue.clear(); }
    void ClearIntroQueue() { introQueue = {}; }

    /// A tutorial that something in the level sets off. Ignored on the map, during another, and once it is remembered.
    void TriggerIntroEvent(IntroTriggerEvent eventType, bool onlyHappenOnce, IntroCallBack callback = {},
                           const IntroCallBack& initCall = {});

    /// Gives the text margins to its left, top and right, in layout units.
    void OffsetTextPosition(float x, float y, float z);
    void Reset();
    void OnLevelEnd();
    /// Sizes a text in the world to the main camera's view.
    void AutoSizeIntroText(Text* text) const;

    IntroCallBack Callback;  ///< Runs when the tutorial has ended.
    Event<> OnTutorialStarted, OnTutorialEnded;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    IntroEvent& Enqueue(qm_string txt, float delay, IntroCallBack initcall, IntroCallBack callback, Focus focus);
    TutorialCanvas& Screen();
    void FadeToBlack(bool withDelay);
    void NextIntroEvent();
    void FadeToClearAndEnd();
    void LeaveCurrentEvent();
    void WaitForPlayer(const IntroEvent& step);
    void ShowIntroText();
    void Advance();
    void ProceedToNextEvent(BeeScript* bee, bool isColouringLevel);
    void ProceedToNextEventOnDrawBegin(BeeScript* bee, bool isFirst);
    void ProceedToNextEventOnSwitchCharacter(BeeScript* bee, bool switchPerformed);
    void EraseEventCallback(BeeScript*) { Advance(); }
    void EndIntro();
    void StartDrawToYellowCrystalIntro(IntroCallBack callback);
    void StartCollectCrystalIntro(IntroCallBack callback);

    bool eraseData = false;  ///< For development: erases all progress when the scene loads.
    float fadeDuration = 0.3f;
    float _startingFadeDuration = 1.f;

    bool introOngoing = false;
    std::vector<std::shared_ptr<IntroEvent>> introQueue;
    size_t introIndex = 0;
    std::shared_ptr<IntroEvent> currentEvent;
    bool waitingForTouch = false;  ///< The step's text has faded in.
    bool _isLeaving = false;       ///< The step is done, and its text is fading out.
    float delayTime = 0.f;
    Ref<Transform> textPos;
    TransformTools::TransformData _originalTextPos;
    Ref<TutorialCanvas> _tutorialCanvas;
};

}  // namespace game
