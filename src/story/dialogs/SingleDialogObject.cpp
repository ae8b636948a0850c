/*
 * Takes one bubble through the life of a line. PopulateDialogHolder stores the line and sizes the
 * balloon, Show fades it in and starts a timer, and the timer, a press or Enter leads to Finish,
 * which fades it out and then raises OnDialogComplete. In between, OnUpdate eases the holder
 * toward its place beside the speaker, aims the tail and thins the balloon during drawing. InUse
 * is only read and cleared here: until the user of the bubble sets it, OnUpdate and
 * ManualCompleteDialog do nothing.
 */
#include "story/dialogs/SingleDialogObject.h"

#include "core/strings/InitTMP.h"
#include "core/strings/StringManager.h"
#include "core/tools/GeneralTools.h"
#include "core/tools/TransformTools.h"
#include "core/tools/VectorTools.h"
#include "core/tween/TweenUtilities.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Screen.h"
#include "level/control/GameControl.h"

namespace game {
namespace {

// Seconds.
constexpr float CHAR_FADE_BASE_DURATION = 1.f;
constexpr float CHAR_FADE_DURATION_DEVIATION = 0.1f;
constexpr float CHAR_FADE_RANDOM_DELAY_MAX = 0.5f;
// An upper bound for the fade-in of the characters, 1 + 0.1 + 0.5 = 1.6 seconds. Show adds it to
// the reading time, so that a late character does not shorten it.
constexpr float kCharactersInTime = CHAR_FADE_BASE_DURATION + CHAR_FADE_DURATION_DEVIATION + CHAR_FADE_RANDOM_DELAY_MAX;
constexpr float kFadeDuration = 0.7f;
constexpr float kShortestShowTime = 1.5f;
constexpr float kFollowSmoothTime = 0.8f;
constexpr float kMakeWayDuration = 0.25f;

constexpr float kAlphaWhileDrawing = 0.2f;

constexpr float kDriftSpeed = 0.8f;        ///< Radians a second.
constexpr float kFastestFollow = 600.f;    ///< Pixels a second.
constexpr float kUprightSideRoom = 100.f;  ///< Pixels.

// Fractions of the screen.
constexpr float kSpeakerMiddle = 0.035f;
constexpr float MinDialogWidthPortrait = 0.20833333f;
constexpr float MinDialogWidthPortraitThin = 0.19444445f;
constexpr float MinDialogWidthLandscape = 0.1171875f;
constexpr float MinDialogHeightPortrait = 0.1171875f;
constexpr float MinDialogHeightLandscape = 0.16666667f;

/// The balloon is laid out for a screen this many pixels high, and scaled to the real one.
constexpr float kBalloonScreenHeight = 1920.f;
constexpr Vec2 kBalloonPadding{96.f, 52.f};
constexpr float kLongestLine = 520.f;
constexpr float kTailInset = 56.f;
/// A wide screen is a low one, and has room to spare beside the level.
constexpr float kWideScreenZoom = 1.3f;

int Utf16Length(std::string_view text) {
    int length = 0;
    // A byte from 0xf0 up starts a four-byte UTF-8 character, which takes two UTF-16 units. Other
    // lead bytes count one and continuation bytes none, so a two-byte letter gives 1 + 0 = 1.
    for (const unsigned char byte : text) length += byte >= 0xf0 ? 2 : (byte & 0xc0) != 0x80;
    return length;
}

/// Steps of the search for a balloon's width; each lays the words out once, and a few suffice within a pixel or two.
constexpr int kBalancingSteps = 7;

/// Wraps the words at the narrowest width that takes no more lines than `widest` does and cuts no word, so that a
/// balloon of two or more lines has them about even and never ends on one lonely word.
void WrapEvenly(Text& text, float widest) {
    RectTransform& rect = *text.GetRect();
    rect.SetSize({widest, 0.f});
    const int lines = text.Typeset().lineCount;
    // The width set above stays for a single line. That leaves no wide balloon, as Measure sizes
    // it from the bounds of the words.
    if (lines < 2 || !text.Style.wrap) return;
    // Bisects between a width that fits and one taken as too narrow. Two lines at 520 give the
    // bounds 520 and 260 and a first try of 390; seven halvings leave a gap of 260 / 128, about 2
    // pixels.
    float fits = widest, tooNarrow = widest / static_cast<float>(lines);
    for (int step = 0; step < kBalancingSteps; ++step) {
        const float width = (fits + tooNarrow) / 2.f;
        rect.SetSize({width, 0.f});
        const TextLayout& layout = text.Typeset();
        (layout.lineCount > lines || layout.overflows ? tooNarrow : fits) = width;
    }
    // The last width tried may have been too narrow, so the best one that fitted is set again.
    rect.SetSize({fits, 0.f});
}

/// The room that words of that size need, in pixels.
Vec2 RoomFor(Vec2 words, Vec2 screen) {
    const bool thin = GeneralTools::IsSuperThinScreen();
    const Vec2 least = GeneralTools::IsWidescreen()
                           ? Vec2(MinDialogWidthLandscape, MinDialogHeightLandscape)
                           : Vec2(thin ? MinDialogWidthPortraitThin : MinDialogWidthPortrait, MinDialogHeightPortrait);
    // On a screen of 1080 by 1920 that is neither wide nor thin, words of 400 by 50 get max(225,
    // 720) = 720 by max(225, 100) = 225. Only the width is capped at the screen's.
    const Vec2 room = glm::max(least * screen, words * Vec2(thin ? 1.67f : 1.8f, 2.f));
    return {std::min(room.x, screen.x), room.y};
}

}  // namespace

REGISTER_COMPONENT(SingleDialogObject);

void SingleDialogObject::Describe(Fields<SingleDialogObject>& fields) {
    fields.Add("_text", &SingleDialogObject::_text)
        .Add("_stringLocalizer", &SingleDialogObject::_stringLocalizer)
        .Add("_group", &SingleDialogObject::_group)
        .Add("_holderRect", &SingleDialogObject::_holderRect)
        .Add("_underlay", &SingleDialogObject::_underlay)
        .Add("_balloon", &SingleDialogObject::_balloon)
        .Add("_tail", &SingleDialogObject::_tail);
}

void SingleDialogObject::SetParentObject(Object* object) {
    _parentObject = object;
    const Camera* camera = Camera::Main();
    // The parent is already stored here, so null clears it, while the extents and position of the
    // last speaker remain.
    if (!object || !camera) return;
    _objectExtentsScreen = TransformTools::GetExtents(object->GetTransform());
    _holderRect->SetAnchoredPosition(camera->WorldToScreen(object->GetTransform()->Position2D()));
}

bool SingleDialogObject::PopulateDialogHolder(DialogCanvas::StatePtr state, const Dialog& dialog) {
    _seqState = std::move(state);
    // Only the address is kept, so the line must outlive its time in the bubble: ShowTime and the
    // end of the fade still read it.
    _dialogInUse = &dialog;
    _isBelowObject = false;
    // When this returns false the play and the line are already stored, but the text and sizes are
    // still the previous ones.
    if (StringManager::Instance()->GetString(dialog.TextId).empty()) {
        Log::Info("[SDO] No text in dialog ID: {}", _seqState->_currentDialogId);
        return false;
    }
    _stringLocalizer->text = dialog.TextId;
    _stringLocalizer->InitText();
    Measure();
    return true;
}

void SingleDialogObject::Measure() {
    _measuredScreen = Screen::Size();
    const Vec2 screen = _measuredScreen;
    const bool wide = GeneralTools::IsWidescreen();
    const float scale = screen.y / kBalloonScreenHeight;

    // About 40.9 units, 0.0213 * 1920. The balloon's scale turns them into pixels, so a screen 960
    // high shows them at half that, before any zoom for a wide one.
    _text->Style.size = FontSizeMultiplier * kBalloonScreenHeight;
    _text->Style.italic = Italics;
    _text->Style.wrap = StringManager::Instance()->GetCurrentLangId() != Language::JAPANESE;
    WrapEvenly(*_text, kLongestLine);
    const Vec2 words = _text->Bounds().Size();
    _balloon->SetSize(words + kBalloonPadding);
    _balloon->GetTransform()->SetLocalScale(Vec3(wide ? scale * kWideScreenZoom : scale));

    const Vec2 room = RoomFor(words * scale, screen);
    _holderRect->SetSize(room * Vec2(1.f, 0.9f));
    _underlay->SetSize(wide ? room * Vec2(1.f, 0.65f)
                            : Vec2(std::min(room.x + kUprightSideRoom, screen.x), _holderRect->Size().y));
}

void SingleDialogObject::Show() {
    // A fade still running on the group is ended first, so that two tweens do not write the same
    // alpha.
    Tweens::Complete(_group);
    _group->SetAlpha(0.f);
    Tweens::Fade(_group, 1.f, kFadeDuration);
    _group->BlocksRaycasts = _group->Interactable = true;

    _characterFade.Kill();
    _characterFade = TweenUtilities::DOCharFade(_text, 0.f, 1.f, CHAR_FADE_BASE_DURATION, CHAR_FADE_DURATION_DEVIATION,
                                                CHAR_FADE_RANDOM_DELAY_MAX);
    _completionTimer = TweenUtilities::RunAfterDelay(
        this, [this] { Finish(); }, ShowTime() + kCharactersInTime);
}

float SingleDialogObject::ShowTime() const {
    if (_dialogInUse->Duration > 0.f) return _dialogInUse->Duration;
    // Ten characters give 0.35 * 10 = 3.5 seconds; four would give 1.4 and are raised to 1.5. A
    // line's own positive duration bypasses this minimum too.
    return std::max(kShortestShowTime, TimePerCharacter * static_cast<float>(Utf16Length(_text->GetText())));
}

Tween SingleDialogObject::CompleteDialog() {
    // The flag stays set until ResetHolder, so only the first call in one use of the bubble starts
    // a fade.
    if (std::exchange(_isCompleting, true)) return {};
    Tweens::Complete(_group);
    return Tweens::Fade(_group, 0.f, kFadeDuration);
}

void SingleDialogObject::ManualCompleteDialog() {
    if (!InUse || _isCompleting) return;
    Log::Info("ManualCompleteDialog called");
    Log::Info("ManualCompleteDialog: is not completing");
    // Left running, the timer would call Finish a second time.
    _completionTimer.Stop();
    Finish();
}

void SingleDialogObject::Finish() {
    // The play and the line are read when the fade ends, not now, so ResetHolder must not come in
    // between: it sets the line to null.
    CompleteDialog().OnComplete(this, [this] { OnDialogComplete(_seqState, *_dialogInUse, this); });
}

// The play stays in _seqState, so State() still returns the last one until the next line is put
// in.
void SingleDialogObject::ResetHolder() {
    _completionTimer.Stop();
    _dialogInUse = nullptr;
    _parentObject = nullptr;
    InUse = Italics = _isCompleting = _isBelowObject = false;
    _moveVel = Vec2(0.f);
    Deactivate();
}

void SingleDialogObject::Deactivate() {
    _group->SetAlpha(0.f);
    _group->BlocksRaycasts = _group->Interactable = false;
}

void SingleDialogObject::OnUpdate() {
    if (!InUse) return;
    // Wrapping at a full turn keeps the phase small and precise. At 0.8 radians a second one loop
    // takes about 7.9 seconds.
    _loopTime = std::fmod(_loopTime + Time::Delta() * kDriftSpeed, 2.f * kPi);
    if (!_parentObject || !Camera::Main()) return;
    // The old position is in pixels of the old screen, so the bubble starts again from its
    // speaker. Measure has to come after this test, because it records the new size.
    if (Screen::Size() != _measuredScreen) SetParentObject(_parentObject);
    // The language too can change under a bubble, from the pause menu.
    const bool paused = Time::Scale() == 0.f;
    if (paused || Screen::Size() != _measuredScreen) Measure();

    const Vec2 speaker = Camera::Main()->WorldToScreen(_parentObject->GetTransform()->Position2D());
    const Vec2 place = VectorTools::SmoothDamp(_holderRect->AnchoredPosition(), PlaceBeside(speaker), _moveVel,
                                               kFollowSmoothTime, kFastestFollow, Time::Delta());
    // It rises from its speaker, who may be standing at the very edge.
    const Vec2 margin = _balloon->Size() * Vec2(_balloon->GetTransform()->LocalScale()) / 2.f;
    // The margin is half the balloon as drawn, scale included. If the balloon is larger than the
    // screen, the outer max wins and the lower left margin is kept.
    _holderRect->SetAnchoredPosition(glm::max(margin, glm::min(place, Vec2(Screen::Size()) - margin)));
    PointTailAt(speaker);
    MakeWayForDrawing();

    if (!paused && Input::Pressed("Enter")) ManualCompleteDialog();
}

Vec2 SingleDialogObject::PlaceBeside(Vec2 speaker) {
    const Vec2 screen = Screen::Size(), half = _underlay->Size() / 2.f;
    const Vec2 drift = VectorTools::GetInfinityLoop(_loopTime, Spread);
    const float x = std::clamp(speaker.x + drift.x, half.x, std::max(half.x, screen.x - half.x));
    // A speaker's position is at its feet.
    const float middle = speaker.y + (HasTail ? kSpeakerMiddle * screen.y : 0.f);
    const float above = middle + 1.5f * _objectExtentsScreen.y + half.y + drift.y;
    // Once it reaches the top edge the bubble stays below for the rest of the line, or the drift
    // could flip it to and fro. With a screen 1920 high, a tail, no drift, a speaker at 1600,
    // extents of 60 and a half height of 100, its top would be at 1600 + 67.2 + 90 + 200 = 1957.2,
    // so it goes to 1600 - 160 = 1440.
    if (above + half.y >= screen.y) _isBelowObject = true;
    return {x, _isBelowObject ? speaker.y - (_objectExtentsScreen.y + half.y) : above};
}

/// The player must be able to see the ground under a bubble while drawing across it.
void SingleDialogObject::MakeWayForDrawing() {
    const auto control = GameControl::Instance();
    auto* group = _balloon->Get<CanvasGroup>();
    const float alpha = control && control->IsDrawing() ? kAlphaWhileDrawing : 1.f;
    // The step is a full range of alpha in 0.25 seconds, so going from 1 to 0.2 takes 0.2 seconds.
    group->SetAlpha(MoveTowards(group->GetAlpha(), alpha, Time::Delta() / kMakeWayDuration));
}

void SingleDialogObject::PointTailAt(Vec2 speaker) {
    _tail->GetObject()->SetActive(HasTail);
    const Vec2 half = _balloon->Size() / 2.f;
    // Pixels become units of the balloon: at scale 0.5 a speaker 60 pixels to the right is 120
    // units away. In a balloon 400 wide the reach is 200 - 56 = 144, so the tail gets there.
    const float towards = (speaker.x - _holderRect->AnchoredPosition().x) / _balloon->GetTransform()->LocalScale().x;
    // The floor of zero keeps the bounds of the clamp in order for a balloon narrower than 112
    // units.
    const float reach = std::max(0.f, half.x - kTailInset);
    _tail->SetLocalPosition(Vec2(std::clamp(towards, -reach, reach), _isBelowObject ? half.y : -half.y));
    _tail->SetLocalAngle(_isBelowObject ? 180.f : 0.f);
}

}  // namespace game
