/*
 * Open runs Spawn, which refuses a key already open, picks a template and names the new object
 * after the key; Register then lists its canvas component. Finding and closing go through that
 * list by object name. Its references can go empty when a screen is destroyed elsewhere, so
 * readers test each one and AddExistingCanvas sweeps them out. Screens with two variants are
 * looked up through FindEither.
 */
#include "ui/canvas/UIDisplayScript.h"

#include "core/constants/SortingLayers.h"
#include "core/tools/GeneralTools.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Screen.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/overlays/WalkingLevelSelectCanvasScript.h"
#include "platform/Device.h"
#include "ui/hud/PlayingCanvasScript.h"

namespace game {

using namespace CanvasPrefabString;

REGISTER_COMPONENT(UIDisplayScript);

namespace {

constexpr int kSortingOrder = 999;

}  // namespace

void UIDisplayScript::Describe(Fields<UIDisplayScript>& fields) {
    fields.Add("uiList", &UIDisplayScript::uiList).Action("Open", &UIDisplayScript::OpenByKey);
}

void UIDisplayScript::OnCreate() {
    // Measured once. The methods that open a screen with two variants measure again, since the
    // window may have changed.
    isWidescreen = GeneralTools::IsWidescreen();
    auto* canvas = Get<Canvas>();
    if (!canvas) return;
    canvas->SetCamera(Camera::Main());
    canvas->SetSortingLayer(SortingLayers::OVERUI);
    canvas->SetSortingOrder(kSortingOrder);
    if (Object* vignette = GetObject()->FindChild("Vignette")) RectTransform::Of(vignette)->SetSize(canvas->Size());
}

Object* UIDisplayScript::Spawn(std::string_view key) {
    // A second request gives null, not the open screen; use FindActiveCanvas to reach that one.
    if (FindActiveCanvas(key)) {
        Log::Info("ALREADY OPENED");
        return nullptr;
    }
    // The scene's own list comes first. If it has no match, "StoryCanvas" becomes
    // "Prefabs/UI/StoryCanvas".
    Template source = uiList.GetUI(key);
    if (!source) source = {"Prefabs/UI/" + std::string(key)};
    if (!source.Exists()) {
        Log::Warning("not found in ui list");
        return nullptr;
    }
    // The key must become the object's name, as FindActiveCanvas compares names; a screen renamed
    // later could no longer be closed by its key.
    return Instantiate(source, {.position = GetTransform()->Position(),
                                .rotation = kNoRotation,
                                .prepare = [&](Object& screen) { screen.SetName(std::string(key)); }});
}

// Returns the pointer it was given, which is what makes the cast back to T in Open valid. Without
// the component the new object is destroyed, so no screen stays in the scene unlisted.
CanvasBase* UIDisplayScript::Register(Object& screen, CanvasBase* canvas) {
    if (canvas) {
        AddExistingCanvas(canvas);
    } else {
        Log::Error("[UI] The template of {} lacks the component that it was opened as", screen.Name());
        screen.DestroyNow();
    }
    return canvas;
}

void UIDisplayScript::Close(std::string_view key) {
    CanvasBase* canvas = FindActiveCanvas(key);
    if (!canvas) return;
    // Taken off the list before it is destroyed, so code that runs during the destruction no
    // longer finds it as open.
    std::erase(activeCanvasSet, canvas);
    canvas->GetObject()->DestroyNow();
}

CanvasBase* UIDisplayScript::FindActiveCanvas(std::string_view key) const {
    for (CanvasBase* canvas : activeCanvasSet) {
        if (canvas && canvas->GetObject()->Name() == key) return canvas;
    }
    return nullptr;
}

CanvasBase* UIDisplayScript::FindEither(std::string_view key, std::string_view otherKey) const {
    CanvasBase* canvas = FindActiveCanvas(key);
    return canvas ? canvas : FindActiveCanvas(otherKey);
}

void UIDisplayScript::AddExistingCanvas(CanvasBase* canvas) {
    std::erase_if(activeCanvasSet, [](const CanvasBase* open) { return !open; });
    // Compares by pointer, so listing the same canvas twice has no effect.
    if (std::ranges::count(activeCanvasSet, canvas, &Ref<CanvasBase>::Get) == 0) activeCanvasSet.emplace_back(canvas);
}

bool UIDisplayScript::IsInputBlocked(const CanvasBase* selfCanvas) {
    return Instance() && Instance()->CheckScreensActive(selfCanvas);
}

bool UIDisplayScript::CheckScreensActive(const CanvasBase* selfCanvas) const {
    // A screen passes itself to learn whether another one blocks it; its own IsOtherInputAllowed
    // is then ignored.
    const auto blocks = [&](const CanvasBase* c) { return c && c != selfCanvas && !c->IsOtherInputAllowed(); };
    const auto fader = ScreenFade::Instance();
    // A running fade blocks input even with no screen open, and `selfCanvas` gives no exemption
    // from it.
    return std::ranges::any_of(activeCanvasSet, blocks) || (fader && fader->IsFading());
}

void UIDisplayScript::OpenPlayingCanvas() {
    if (FindEither(PLAYINGCANVAS, WIDESCREENPLAYINGCANVAS)) return;
    Open(GeneralTools::IsWidescreen() ? WIDESCREENPLAYINGCANVAS : PLAYINGCANVAS);
}

void UIDisplayScript::ClosePlayingCanvas() {
    // Close does nothing for a key that is not open, so both variants can be tried without asking
    // which one is there.
    Close(PLAYINGCANVAS);
    Close(WIDESCREENPLAYINGCANVAS);
}

PlayingCanvasScript* UIDisplayScript::GetPlayingCanvasScript() const {
    if (auto* canvas = FindEither(PLAYINGCANVAS, WIDESCREENPLAYINGCANVAS)) return canvas->Get<PlayingCanvasScript>();
    Log::Info("[UI] playingCanvas cannot be found. Is it not opened?");
    return nullptr;
}

void UIDisplayScript::OpenLevelSelectCanvas() {
    if (FindEither(WALKINGLEVELSELECTCANVAS, WIDESCREENLEVELSELECTCANVAS)) return;
    // The upright variant needs both a narrow window and a phone; a narrow window on another
    // device gets the widescreen one.
    const bool uprightPhone = !GeneralTools::IsWidescreen() && platform::Device::IsPhone();
    Open(uprightPhone ? WALKINGLEVELSELECTCANVAS : WIDESCREENLEVELSELECTCANVAS);
}

void UIDisplayScript::CloseLevelSelectCanvas() {
    Close(WALKINGLEVELSELECTCANVAS);
    Close(WIDESCREENLEVELSELECTCANVAS);
}

WalkingLevelSelectCanvasScript* UIDisplayScript::GetLevelSelectScript() const {
    if (const CanvasBase* canvas = FindEither(WALKINGLEVELSELECTCANVAS, WIDESCREENLEVELSELECTCANVAS)) {
        return canvas->Get<WalkingLevelSelectCanvasScript>();
    }
    Log::Info("[UI] WalkingLevelSelectCanvasScript cannot be found. Is it not opened?");
    return nullptr;
}

// Looks for exactly one variant: while the widescreen playing screen is open, PLAYING gives null
// and WIDESCREENPLAYING gives the screen. ENDSTAGE gives null.
CanvasBase* UIDisplayScript::GetUiElements(UIElements element) const {
    switch (element) {
        case UIElements::SETTINGS: return FindActiveCanvas(SETTINGSCANVAS);
        case UIElements::GAMEOVER: return FindActiveCanvas(GAMEOVERCANVAS);
        case UIElements::ENDLEVEL: return FindActiveCanvas(NEWENDLEVELCANVAS);
        case UIElements::PLAYING: return FindActiveCanvas(PLAYINGCANVAS);
        case UIElements::WIDESCREENPLAYING: return FindActiveCanvas(WIDESCREENPLAYINGCANVAS);
        case UIElements::LEVELSELECT: return FindActiveCanvas(WALKINGLEVELSELECTCANVAS);
        case UIElements::WIDESCREENLEVELSELECT: return FindActiveCanvas(WIDESCREENLEVELSELECTCANVAS);
        case UIElements::ENDSTAGE: break;
    }
    return nullptr;
}

bool UIDisplayScript::GetAvailabilty(UIElements element) const {
    // Both level select elements count as unavailable, even while open.
    return element != UIElements::LEVELSELECT && element != UIElements::WIDESCREENLEVELSELECT && GetUiElements(element);
}

void UIDisplayScript::SetAvailabilty(UIElements element, bool available) {
    if (element != UIElements::ENDLEVEL) {
        Log::Info("SetAvailability was called but case was not handled.");
    } else if (available) {
        Open(NEWENDLEVELCANVAS);
    } else {
        Close(NEWENDLEVELCANVAS);
    }
}

void UIDisplayScript::TweenMoveUiElementToFocus(Object* target, Vec2 pos, bool toFocus, TweenCallback callback,
                                                float duration) {
    RectTransform* rect = RectTransform::Of(target);
    // The centre is measured in the target's own space, so it is an offset from where the target
    // stands. A target at (100, 50) with the centre at (-30, 20) moves to (70, 70). The `pos`
    // passed in is dropped.
    if (toFocus) pos = Canvas::ScreenToLocal(target, Vec2(Screen::Size()) / 2.f) + rect->AnchoredPosition();
    Tweens::Sequence(rect).Append(rect->MoveTo(pos, duration)).OnComplete(std::move(callback));
}

}  // namespace game
