/*
 * Words, sizes and places the card for the current step. `SetStep` takes the words and the focus,
 * and from then on `OnLateUpdate` repeats the sizing and placing while the canvas is enabled, so
 * the card follows changes of device, screen shape and focus. The card must be sized before a
 * place is chosen, since `Places` and `Covered` both read its size. The canvas being enabled is
 * also what blocks other input, so `Open` and `Close` control both.
 */
#include "story/tutorials/TutorialCanvas.h"

#include "core/strings/StringManager.h"
#include "core/tools/GeneralTools.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "story/tutorials/DeviceWording.h"

namespace game {
namespace {

constexpr float kCloseDuration = 0.5f;
constexpr float kEmphasisScale = 1.2f;
constexpr float kEmphasisDuration = 0.1f;
constexpr float kGlideRate = 10.f;  ///< Per second.

// Layout units.
constexpr float kWidestCard = 960.f;
constexpr float kNarrowestSideCard = 480.f;
constexpr float kCardBetweenControls = 700.f;  ///< On a 4:3 screen, clear of the key prompts.
constexpr float kScreenMargin = 36.f;
constexpr float kPadding = 36.f;
constexpr float kPromptHeight = 60.f;

/// Half a level's width, as a share of the screen's height.
constexpr float kHalfLevel = 0.28f;
/// Heights at which the card may stand over the level, from -1 (touching the bottom) to 1.
constexpr float kHeights[] = {0.7f, -1.f, 1.f, -0.6f, 0.35f, -0.3f, 0.f};

/// The width of the sky on either side of the level.
float RoomBesideLevel(Vec2 canvas) {
    // One margin lies between card and screen edge, the other between card and level. A canvas of
    // 1920 by 1080 leaves 960 - 302.4 - 72 = 585.6.
    return canvas.x / 2.f - canvas.y * kHalfLevel - 2.f * kScreenMargin;
}

// At 1920 by 1080 the card takes the 585.6 units beside the level. At 1440 by 1080 only 345.6 are
// left there, so it stands over the level, 700 wide. Upright, at 1080 by 1920, it is 960 wide.
float CardWidth(Vec2 canvas) {
    const float beside = RoomBesideLevel(canvas);
    if (beside >= kNarrowestSideCard) return std::min(kWidestCard, beside);
    return std::min(canvas.x > canvas.y ? kCardBetweenControls : kWidestCard, canvas.x - 2.f * kScreenMargin);
}

// A text of nothing but line breaks finds no other character, and the minimum then makes the
// result its whole length.
int LeadingLineBreaks(std::string_view plain) {
    return static_cast<int>(std::min(plain.find_first_not_of('\n'), plain.size()));
}

}  // namespace

REGISTER_COMPONENT(TutorialCanvas);

void TutorialCanvas::Describe(Fields<TutorialCanvas>& fields) {
    fields.Add("_card", &TutorialCanvas::_card)
        .Add("_tutorialText", &TutorialCanvas::_tutorialText)
        .Add("_nextText", &TutorialCanvas::_nextText);
}

void TutorialCanvas::OnCreate() {
    _canvas = Get<Canvas>();
    _nextText->SetEnabled(false);
    StringManager::Instance()->InitFontAutoSize(_tutorialText);
}

void TutorialCanvas::OnStart() {
    if (GeneralTools::IsSuperThinScreen()) Get<CanvasScaler>()->Match = 0.5f;
}

void TutorialCanvas::Open() {
    // A fade left running from `Close` would switch the canvas off again when it completes.
    _closing.Kill();
    TakeMainCamera();
    _canvas->SetEnabled(true);
}

void TutorialCanvas::Close() {
    _focus = {};
    _closing = Tweens::Fade(_nextText, 0.f, kCloseDuration).OnComplete(this, [this] {
        _nextText->SetEnabled(false);
        _canvas->SetEnabled(false);
    });
}

bool TutorialCanvas::IsOtherInputAllowed() const {
    return !_canvas->IsEnabled();
}

void TutorialCanvas::SetStep(std::string prepend, qm_string text, bool waitsForTap, FocusLift focus) {
    _prepend = std::move(prepend);
    _text = text;
    _focus = std::move(focus);
    // Completing the pulse, and not just killing it, leaves the prompt at its normal scale. The
    // alpha is reset because `Close` fades it to 0.
    _nextEmphasiseSequence.Complete();
    _nextText->SetAlpha(1.f);
    _nextText->SetEnabled(waitsForTap);
    Word();
    FitCard();
    // A new step starts from the preferred place and jumps there; gliding is only for changes
    // during a step.
    _placeIndex = 0;
    _card->SetAnchoredPosition(ChoosePlace());
}

void TutorialCanvas::Word() {
    // Remembering the device lets `OnLateUpdate` set the words again only when the player changes
    // to another one.
    _wordedFor = CurrentDevice();
    _tutorialText->SetText(_prepend + WordedFor(_wordedFor, _text));
    _nextText->SetText(WordedFor(_wordedFor, qm_string::PressToContinue));
    const StringManager& strings = *StringManager::Instance();
    for (Text* text : {_tutorialText.Get(), _nextText.Get()}) {
        text->Style.font = strings.GetFont(StringManager::FontType::UI);
        text->Style.rightToLeft = strings.GetCurrentLangId() == Language::ARABIC;
    }
}

Tween TutorialCanvas::FadeIn(float duration) {
    _card->Get<CanvasGroup>()->SetAlpha(0.f);
    return Tweens::Fade(_card->Get<CanvasGroup>(), 1.f, duration);
}

Tween TutorialCanvas::FadeOut(float duration) {
    // A fade-in still running would pull the alpha the other way.
    Tweens::Kill(_card->Get<CanvasGroup>());
    return Tweens::Fade(_card->Get<CanvasGroup>(), 0.f, duration);
}

void TutorialCanvas::EmphasiseNext() {
    _nextEmphasiseSequence.Complete();
    Transform* prompt = _nextText->GetTransform();
    _nextEmphasiseSequence = Tweens::Sequence(this)
                                 .Append(Tweens::Scale(prompt, kEmphasisScale, kEmphasisDuration))
                                 .Append(Tweens::Scale(prompt, 1.f, kEmphasisDuration));
}

void TutorialCanvas::OnLateUpdate() {
    if (!_canvas->IsEnabled() || _text == qm_string::NullString) return;
    if (CurrentDevice() != _wordedFor) Word();
    FitCard();
    // The exponential makes the glide independent of the frame rate: one frame at 30 per second
    // covers about 28% of the way, as do two at 60 with 15% each of what is left. Unscaled time
    // keeps the card moving while the game's time is stopped.
    const float share = 1.f - std::exp(-kGlideRate * Time::UnscaledDelta());
    _card->SetAnchoredPosition(Lerp(_card->AnchoredPosition(), ChoosePlace(), share));
}

void TutorialCanvas::FitCard() {
    const Vec2 canvas = _canvas->Size();
    const float width = CardWidth(canvas);
    const float promptHeight = _nextText->IsEnabled() ? kPromptHeight : 0.f;

    // The words stand on the prompt. Blank lines before them hang out of the top of the card.
    _tutorialText->GetRect()->SetSize({width - 2.f * kPadding, canvas.y});
    _tutorialText->GetRect()->SetAnchoredPosition({0.f, kPadding + promptHeight});
    const TextLayout& layout = _tutorialText->Typeset();
    const float blank = static_cast<float>(LeadingLineBreaks(layout.plain)) / std::max(1, layout.lineCount);
    _card->SetSize({width, _tutorialText->Bounds().Size().y * (1.f - blank) + 2.f * kPadding + promptHeight});
}

std::vector<Vec2> TutorialCanvas::Places() const {
    const Vec2 canvas = _canvas->Size();
    // How far the card's centre may go from the canvas's centre. The floor of 0 keeps a card that
    // is too big in the middle and gives the clamp below a valid range.
    const Vec2 reach = glm::max(Vec2(0.f), (canvas - _card->Size()) / 2.f - kScreenMargin);
    std::vector<Vec2> places;
    if (RoomBesideLevel(canvas) >= kNarrowestSideCard) {
        places.emplace_back(-canvas.y * kHalfLevel - kScreenMargin - _card->Size().x / 2.f, 0.f);
    }
    for (const float height : kHeights) places.emplace_back(0.f, height * reach.y);
    // Clamping after the nudge keeps the margin to the screen's edge whatever margins were set. A
    // top margin of 30 nudges by -15.
    for (Vec2& place : places) place = glm::clamp(place + _nudge, -reach, reach);
    return places;
}

// Works in screen pixels, so the place, given from the canvas's middle, is first moved to the
// corner origin and scaled. Areas that overlap each other count more than once.
float TutorialCanvas::Covered(Vec2 place, const std::vector<Rect>& screenAreas) const {
    const float scale = _canvas->ScaleFactor();
    const Rect card = Rect::FromCentre((_canvas->Size() / 2.f + place) * scale, _card->Size() * scale);
    float covered = 0.f;
    for (const Rect& area : screenAreas) {
        const Vec2 overlap = glm::max(Vec2(0.f), glm::min(card.max, area.max) - glm::max(card.min, area.min));
        covered += overlap.x * overlap.y;
    }
    return covered;
}

/// The card stays where it is unless another place covers clearly less, so that a bobbing crystal does not chase it.
Vec2 TutorialCanvas::ChoosePlace() {
    const std::vector<Vec2> places = Places();
    const std::vector<Rect> areas = _focus.ScreenAreas();
    // The place beside the level comes and goes with the canvas's shape, so an index from the
    // frame before may be one too high.
    _placeIndex = std::min(_placeIndex, places.size() - 1);
    for (size_t i = 0; i < places.size(); ++i) {
        // If the current place covers 100, one that covers 60 is passed over and one that covers
        // 40 is taken; the next must then cover less than 20. A place that covers nothing is never
        // left.
        if (Covered(places[i], areas) < Covered(places[_placeIndex], areas) / 2.f) _placeIndex = i;
    }
    return places[_placeIndex];
}

}  // namespace game
