/*
 * Moves between swipe pages by sliding the children of two canvases together, the old page out and
 * the new one in. Going onwards takes a page that the caller has already opened; going back opens
 * the page named by `downCanvasName`. Both end in `Slide`, which closes the old page when the
 * movement is over. A flag shared by all pages keeps a second slide from starting meanwhile.
 */
#include "levelselect/swipe/SwipeCanvasScript.h"

#include "core/config/ThemesManager.h"
#include "core/constants/SortingLayers.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/swipe/SwipePages.h"
#include "ui/UiSound.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

constexpr float kSlideTime = 0.9f;

// Lives in the themes manager and not in a page, because the page that starts a slide is closed at
// its end.
bool& IsSliding() {
    return ThemesManager::Instance()->isTransitioning;
}

}  // namespace

REGISTER_COMPONENT(SwipeCanvasScript);

void SwipeCanvasScript::Describe(Fields<SwipeCanvasScript>& fields) {
    fields.Add("downCanvasName", &SwipeCanvasScript::downCanvasName)
        .Add("num", &SwipeCanvasScript::num)
        .Add("backgroundTrans", &SwipeCanvasScript::backgroundTrans)
        .Action("TapToSwipeDown", &SwipeCanvasScript::TapToSwipeDown);
}

void SwipeCanvasScript::OnStart() {
    AbstractGestureListener::OnStart();
    Get<Canvas>()->SetCamera(Camera::Main());
    Get<Canvas>()->SetSortingLayer(SortingLayers::OVERUI);
}

void SwipeCanvasScript::OnUpdate() {
    // A page without a name to go back to ignores "Cancel", as does one under a running screen
    // fade.
    if (Input::Pressed("Cancel") && !downCanvasName.empty() && !ScreenFade::Instance()->IsFading()) DoSwipeDown();
}

Object* SwipeCanvasScript::TransitionUpwards(Object* canvasGO, const std::function<void()>& preTransition,
                                             const std::function<void()>& postTransition) {
    if (!canvasGO || IsSliding()) return nullptr;
    if (preTransition) preTransition();
    Slide(*canvasGO, -1.f);
    if (postTransition) postTransition();
    return canvasGO;
}

// Returns true on every path, even when a slide is running or the page can't be opened.
bool SwipeCanvasScript::DoSwipeDown() {
    if (IsSliding()) return true;
    Log::Info("swiped down!");
    PlayUiSound(SoundManager::SOUND_UI_NEXT1);
    const CanvasBase* previous = UIDisplayScript::Instance()->Open(downCanvasName);
    if (!previous) return true;
    Slide(*previous->GetObject(), 1.f);
    // With no theme number the page below needs no filling, as with the list of themes.
    if (num == 0) return true;
    if (auto* stages = previous->Get<SwipeStageCanvasScript>()) {
        stages->StartCanvas(num);
    } else {
        Log::Info("Num is not needed!");
    }
    return true;
}

void SwipeCanvasScript::Slide(const Object& incoming, float direction) {
    IsSliding() = true;
    // With a screen 1000 high and a background 400 high, the shift is 1200. Going onwards, an old
    // child at 0 moves to -1200, while a new one whose place is 0 starts at 1200 and comes down to
    // it.
    const Vec2 shift(0.f, direction * (static_cast<float>(Screen::Height()) + backgroundTrans->Size().y / 2.f));
    const Sequence slide = Tweens::Sequence(this);
    for (Object* child : GetObject()->Children()) {
        RectTransform* rect = RectTransform::Of(child);
        slide.Insert(0.f, rect->MoveTo(rect->AnchoredPosition() + shift, kSlideTime));
    }
    for (Object* child : incoming.Children()) {
        RectTransform* rect = RectTransform::Of(child);
        // The laid-out position is read before the child is moved away, since the tween has to end
        // there.
        const Vec2 home = rect->AnchoredPosition();
        rect->SetAnchoredPosition(home - shift);
        slide.Insert(0.f, rect->MoveTo(home, kSlideTime));
    }
    // The name is copied for the end of the slide. The flag is cleared there too, so the next
    // slide can start once this page goes.
    slide.AppendCallback([key = GetObject()->Name()] {
        Log::Info("Closing{}", key);
        IsSliding() = false;
        UIDisplayScript::Instance()->Close(key);
    });
}

}  // namespace game
