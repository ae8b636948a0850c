/*
 * Teaches drawing in up to four steps: draw a path, pick the bee, draw again, press play.
 * `BeginPlay` makes the pointing hand, which must exist by the time `EnqueueSteps` lists it in the
 * first step's focus. The steps then run through pairs of methods, one as the step begins and one
 * once it has gone. The two draw steps share `_isInDrawTutorial` and `_hasActivatedBeeDraw`, which
 * let the first stroke of each lift the dark veil once; the end of each lowers it again.
 */
#include "story/tutorials/levels/Intro1_2.h"

#include "actors/bees/BeeScript.h"
#include "actors/bees/pen/PathEraser.h"
#include "core/constants/SortingLayers.h"
#include "core/constants/Tags.h"
#include "core/prefs/PPrefWrapper.h"
#include "core/tools/GeneralTools.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "level/control/GameControl.h"
#include "level/flow/ScreenFade.h"
#include "level/objects/Markers.h"
#include "story/tutorials/IntroManager.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/hud/PlayingCanvasScript.h"
#include "visuals/effects/EffectsTools.h"
#include "visuals/trails/DrawTrail.h"

namespace game {
namespace {

constexpr Vec3 kHandScale{0.3f, -0.3f, 0.3f};
constexpr int kHandOrder = 2400;
constexpr float kHandRest = 1.f;
constexpr float kHandLeg = 0.8f;

constexpr float kSlowVeil = 0.6f;
constexpr float kQuickVeil = 0.3f;

constexpr float kFakeButtonZ = 4.f;
constexpr float kFakeButtonStartScale = 1.5f;
constexpr float kFakeButtonEndScale = 0.7695984f;
constexpr float kFakeButtonFade = 0.5f;
constexpr Vec2 kUsualPlayButtonPlace{-0.27f, -12.1f};

Object* MakeSprite(std::string name, SpritePtr sprite, std::string_view layer, Vec3 position, Vec3 scale) {
    Object* object = Object::Create(std::move(name));
    auto* renderer = object->Add<SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingLayer(layer);
    renderer->SetSortingOrder(kHandOrder);
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetLocalScale(scale);
    return object;
}

// The centre in world space, where the fake button is a sprite. Without a HUD or a play button in
// it, the usual place stands in.
Vec2 PlayButtonCentre() {
    const PlayingCanvasScript* hud = UIDisplayScript::Instance()->GetPlayingCanvasScript();
    Object* button = hud ? hud->GetUiElements(PlayingCanvasScript::UIElements::PLAY) : nullptr;
    return button ? button->GetTransform()->ToWorld(RectTransform::Of(button)->Area().Centre()) : kUsualPlayButtonPlace;
}

void OffsetText(float y) {
    if (!GeneralTools::IsSuperThinScreen()) IntroManager::Instance()->OffsetTextPosition(0.f, y, 0.f);
}

}  // namespace

REGISTER_COMPONENT(Intro1_2, LevelSerializable);

void Intro1_2::Describe(Fields<Intro1_2>& fields) {
    fields.Add("endCrystal", &Intro1_2::endCrystal)
        .Add("cursorSprite", &Intro1_2::cursorSprite)
        .Add("Path", &Intro1_2::Path)
        .Add("outlineBackground", &Intro1_2::outlineBackground)
        .Add("yellowCrystal", &Intro1_2::yellowCrystal)
        .Add("_hexHighlighter", &Intro1_2::_hexHighlighter)
        .Add("playButtonSprite", &Intro1_2::playButtonSprite)
        .Add("offset", &Intro1_2::offset);
}

void Intro1_2::BeginPlay() {
    if (IsRestart()) return;
    // Forgets that this tutorial was shown, since the member's name is its preference key. A
    // restart returns before this, so it keeps the key and makes no hand.
    PPrefWrapper::DeleteKey(std::string(EnumName(IntroManager::IntroTriggerEvent::DRAWTUTORIAL)));
    const Vec3 bee = GameControl::Instance()->GetBee(Tags::BLUE)->GetTransform()->Position();
    cursor = MakeSprite("Hand", cursorSprite, SortingLayers::FOREGROUND, bee + offset, kHandScale);
    cursor->SetActive(false);
    Log::Info("[1-2 Tut] BeginPlay called");
}

void Intro1_2::StartIntro() {
    Log::Info("[1-2 Tut] StartIntro called");
    LevelIntro::StartIntro();
}

void Intro1_2::EnqueueSteps(IntroManager& intro) {
    _bee = GameControl::Instance()->GetBeeScript(Tags::BLUE);
    _eraser = World::Find<PathEraser>();
    if (_eraser) _eraser->SetEnabled(false);
    // Strokes outside the draw steps arrive here too; `LiftVeil` ignores them by its flags.
    _bee->OnDrawBegin.Subscribe(this, [this](BeeScript*, bool isFirst) {
        if (isFirst) LiftVeil();
    });
    OffsetText(-40.f);

    // Turns a method into a step callback. The inner lambda copies both the reference and the
    // method pointer, so it can run long after this function has returned.
    const auto call = [self = Ref(this)](void (Intro1_2::*method)()) { return [=] { (*self.*method)(); }; };
    Object* sprite = _bee->BeeSprite()->GetObject();
    Object* line = _bee->LineRender()->GetObject();
    const DrawTrail* trail = DrawTrail::GetTrail(Tags::BLUE);
    intro.EnqueueIntroDrawEventWithInitCallback(
        qm_string::DrawTutorial1, 4.f, call(&Intro1_2::BeginFirstPath), call(&Intro1_2::EndFirstPath), _bee,
        {cursor, endCrystal, sprite, line, trail ? trail->GetObject() : nullptr, outlineBackground});

    // Without the playing HUD the tutorial is the first path only.
    if (!UIDisplayScript::Instance()->GetPlayingCanvasScript()) return;
    // The numbers in the strings' names are not their order: they are shown as 1, 3, 2, 4.
    intro.EnqueueIntroTouchBeeEventWithInitCallback(qm_string::DrawTutorial3, 2.f, call(&Intro1_2::ShowHighlighter),
                                                    call(&Intro1_2::HideHighlighter), _bee, {sprite});
    intro.EnqueueIntroDrawEventWithInitCallback(qm_string::DrawTutorial2, 2.f, call(&Intro1_2::BeginSecondPath),
                                                call(&Intro1_2::EndSecondPath), _bee,
                                                {sprite, endCrystal, yellowCrystal, line});
    intro.EnqueueIntroEventWithInitCallback(qm_string::DrawTutorial4, 1.6f, call(&Intro1_2::ShowFakePlayButton),
                                            call(&Intro1_2::RemoveFakePlayButton), {});
}

void Intro1_2::BeginFirstPath() {
    auto* outline = outlineBackground->Get<PolygonCollider>();
    // The level's shape has to be copied in before the outline is made from it. Without a level
    // collider the outline keeps its own paths.
    if (const auto* edges = World::Find<LevelCollider>()) outline->SetPaths(edges->Get<PolygonCollider>()->Paths());
    EffectsTools::OutlineCollider(outline);
    cursor->SetActive(true);
    Transform* hand = cursor->GetTransform();
    // One round takes 1 + 0.8 + 0.8 + 1 = 3.6 seconds: rest at the bee, go by way of the first
    // `Path` object to the end crystal, rest there. `Path` must hold at least one object.
    _handMotion = Tweens::Sequence(cursor)
                      .AppendInterval(kHandRest)
                      .Append(Tweens::Move(hand, Path.at(0)->GetTransform()->Position(), kHandLeg))
                      .Append(Tweens::Move(hand, endCrystal->GetTransform()->Position() + offset, kHandLeg))
                      .AppendInterval(kHandRest)
                      .SetLoops(kForever);
    _isInDrawTutorial = true;
}

void Intro1_2::EndFirstPath() {
    // The motion loops forever, so it has to be stopped here.
    _handMotion.Kill();
    cursor->SetActive(false);
    LowerVeil(kSlowVeil);
    OffsetText(-6.23f);
}

void Intro1_2::SetHighlighted(bool on) {
    if (!_hexHighlighter) return;
    // Moved to where the bee is now before it is switched on, so that it does not appear at an old
    // place. A level may do without a highlighter.
    _hexHighlighter->GetTransform()->SetPosition(_bee->GetTransform()->Position2D());
    _hexHighlighter->SetActive(on);
}

void Intro1_2::BeginSecondPath() {
    _isInDrawTutorial = true;
    // The first path left this set, and `LiftVeil` would do nothing. Both flags must be ready
    // before the check below, because a stroke that began earlier was ignored when it was
    // reported.
    _hasActivatedBeeDraw = false;
    // The touch that ended the step before may be drawing already.
    if (!_bee->TouchPositions().empty()) LiftVeil();
}

void Intro1_2::EndSecondPath() {
    LowerVeil(kQuickVeil);
}

/// The player draws on the lit level.
void Intro1_2::LiftVeil() {
    // Outside a draw step the first test returns and leaves the second flag alone. Within one, the
    // first call finds false, sets it and goes on; later calls find true and return.
    if (!_isInDrawTutorial || std::exchange(_hasActivatedBeeDraw, true)) return;
    ScreenFade::Instance()->FadeTo(0.f, {}, kSlowVeil);
    outlineBackground->SetActive(false);
}

void Intro1_2::LowerVeil(float duration) {
    // From here until the next draw step, strokes leave the veil down.
    _isInDrawTutorial = false;
    ScreenFade::Instance()->FadeTo(IntroManager::kVeilAlpha, {}, duration);
}

// Starts large in the middle of the view and shrinks as it flies to the real button. The target is
// read once, as the step begins, so a button that moves later is not followed.
void Intro1_2::ShowFakePlayButton() {
    const Vec3 centre = WithZ(Camera::Main()->ViewportToWorld(Vec2(0.5f)), kFakeButtonZ);
    _fakePlayButton =
        MakeSprite("FakePlayButton", playButtonSprite, SortingLayers::OVERUI, centre, Vec3(kFakeButtonStartScale));
    Transform* button = _fakePlayButton->GetTransform();
    Tweens::Sequence(_fakePlayButton)
        .Append(Tweens::Move(button, WithZ(PlayButtonCentre(), kFakeButtonZ), 1.f).SetDelay(0.5f))
        .Join(Tweens::Scale(button, kFakeButtonEndScale, 0.85f).SetDelay(0.15f));
}

void Intro1_2::RemoveFakePlayButton() {
    Tweens::Fade(_fakePlayButton->Get<SpriteRenderer>(), 0.f, kFakeButtonFade);
    // Destruction waits for exactly as long as the fade, so the sprite is transparent by the time
    // it goes.
    _fakePlayButton->Destroy(kFakeButtonFade);
    if (_eraser) _eraser->SetEnabled(true);
}

}  // namespace game
