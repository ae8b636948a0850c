/*
 * Turns a bee's mood, pose, look and gait into the angles, offsets and sprites of its parts. Each
 * late update advances the clocks, looks up the stance that the four directions call for, eases
 * the current stance towards it, and then places body, head and face. Body and head are drawn from
 * the eased stance, while the face follows the mood at once. Sines of the shared clocks add
 * breath, steps and wing beats on top.
 */
#include "story/scenes/staging/StoryPuppet.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

using Mood = StoryPuppet::Mood;

struct PoseShape {
    Vec2 arms;
    float headTilt = 0.f;
    float sitting = 0.f;
};

/// In the order of StoryPuppet::Pose.
constexpr PoseShape kPoses[] = {{{28, 28}},   {{10, 10}, 7},  {{5, 5}},        {{20, 100}, 5},   {{25, 128}, 8},
                                {{125, 125}}, {{78, 78}, -9}, {{-70, 85}, -6}, {{14, 14}, 0, 1}, {{14, 14}, -20, 1}};
/// In the order of StoryPuppet::Look.
constexpr Vec2 kGazes[] = {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {-0.8f, 1}, {0.8f, 1}, {0, -1}, {-0.8f, -1}, {0.8f, -1}};
/// In the order of StoryPuppet::Mood: how far the feelers hang.
constexpr float kDroops[] = {0, -8, 6, -18, 20, 42, -6, 24, 10, 48};
/// In the order of StoryPuppet::Gait.
constexpr float kStrides[] = {0.f, 1.f, 1.7f, 0.f};

// Radians a second.
constexpr float kBreathRate = 2.4f;
constexpr float kStepRate = 9.f;
constexpr float kWingRate = 42.f;
constexpr float kTalkRate = 24.f;

constexpr float kEaseRate = 9.f;  ///< Per second.
constexpr float kBlinkInterval = 3.3f;
constexpr float kBlinkDuration = 0.12f;

// The puppet's own units, in which it is 2.75 high.
constexpr Vec2 kFaceTravel{0.13f, 0.07f};
constexpr float kSitDrop = 0.2f;
constexpr float kStepBounce = 0.07f;
constexpr float kFlightBob = 0.08f;

// The index is not checked: each table needs one entry for each member of its enum, in the enum's
// order.
template <class Table, class Enum>
auto Pick(const Table& table, Enum member) {
    return table[static_cast<size_t>(member)];
}

bool HasOpenEyes(Mood mood) {
    return mood != Mood::Glad && mood != Mood::Straining && mood != Mood::Sleeping;
}

}  // namespace

REGISTER_COMPONENT(StoryPuppet);

void StoryPuppet::Describe(Fields<StoryPuppet>& fields) {
    fields.Add("bee", &StoryPuppet::_bee)
        .Add("mood", &StoryPuppet::mood)
        .Add("pose", &StoryPuppet::pose)
        .Add("look", &StoryPuppet::look)
        .Add("gait", &StoryPuppet::gait);
}

void StoryPuppet::OnEnable() {
    // Starts in the directed stance, or the limbs would sweep in from wherever they were left.
    _stance = Directed();
    // So that two puppets do not breathe and blink as one.
    _clock = std::abs(GetTransform()->LocalPosition().x + 7.f);
}

void StoryPuppet::OnLateUpdate() {
    const float delta = Time::Delta();
    _clock += delta;
    // The phase is summed up rather than worked out from the clock, so a change of stride alters
    // the pace without a jump. A run steps at 9 * 1.7 = 15.3 radians a second; standing keeps 9,
    // but a stride of 0 scales the swing to nothing.
    _stepPhase += delta * kStepRate * std::max(1.f, _stance.stride);
    _talkTime -= delta;
    // The exponential makes the easing independent of the frame rate. At 60 frames a second about
    // 0.14 of the remaining way is covered in a frame, and however long the frame, the share does
    // not pass 1.
    EaseTowards(Directed(), 1.f - std::exp(-kEaseRate * delta));
    PlaceBody();
    PlaceHead();
    ShowFace();
}

StoryPuppet::Stance StoryPuppet::Directed() const {
    const PoseShape shape = Pick(kPoses, pose);
    return {.arms = shape.arms,
            .gaze = Pick(kGazes, look),
            .headTilt = shape.headTilt,
            .droop = Pick(kDroops, mood),
            .sitting = shape.sitting,
            .flying = gait == Gait::Fly ? 1.f : 0.f,
            .stride = Pick(kStrides, gait)};
}

void StoryPuppet::EaseTowards(const Stance& target, float share) {
    _stance.arms = Lerp(_stance.arms, target.arms, share);
    _stance.gaze = Lerp(_stance.gaze, target.gaze, share);
    for (const auto member : {&Stance::headTilt, &Stance::droop, &Stance::sitting, &Stance::flying, &Stance::stride}) {
        _stance.*member = Lerp(_stance.*member, target.*member, share);
    }
}

void StoryPuppet::PlaceBody() {
    const float breath = std::sin(_clock * kBreathRate);
    const float step = std::sin(_stepPhase) * _stance.stride;
    // The absolute sine bounces twice in each step cycle, once for each leg.
    const float lift = std::abs(step) * kStepBounce + breath * kFlightBob * _stance.flying - kSitDrop * _stance.sitting;
    Part("Figure").SetLocalPosition(Vec2(0.f, lift));
    Part("Figure").SetLocalAngle(step * 2.5f - _stance.gaze.x * _stance.stride * 5.f);
    Part("Torso").SetLocalScale({1.f - breath * 0.008f, 1.f + breath * 0.014f, 1.f});

    const float splay = 75.f * _stance.sitting;
    Part("LeftLeg").SetLocalAngle(step * 30.f - splay);
    Part("RightLeg").SetLocalAngle(splay - step * 30.f);
    const Vec2 arms = _stance.arms + breath * 2.f + Vec2(step, -step) * 10.f;
    Part("LeftArm").SetLocalAngle(-arms.x);
    Part("RightArm").SetLocalAngle(arms.y);
    Part("Hand").SetLocalAngle(breath * 4.f - arms.y);

    const float flap = std::sin(_clock * kWingRate) * 26.f * _stance.flying + breath * 4.f + step * 5.f;
    // At rest the wings hang by the droop, -8 - 42 / 2 = -29 degrees when sad, and flying lifts
    // them to a beat around 12.
    const float wing = Lerp(-8.f - _stance.droop * 0.5f, 12.f, _stance.flying) + flap;
    Part("LeftWing").SetLocalAngle(-wing);
    Part("RightWing").SetLocalAngle(wing);
}

void StoryPuppet::PlaceHead() {
    const float sway = std::sin(_clock * kBreathRate - 1.f);
    // The product tilts the head only for diagonal looks: up and left gives -0.8 * 1 * 9 = -7.2
    // degrees.
    Part("Head").SetLocalAngle(_stance.headTilt + _stance.gaze.x * _stance.gaze.y * 9.f + sway * 1.2f);
    const float feeler = _stance.droop + sway * 4.f + std::cos(2.f * _stepPhase) * 5.f * _stance.stride;
    Part("LeftFeeler").SetLocalAngle(feeler);
    Part("RightFeeler").SetLocalAngle(-feeler);

    // The mask slides round the skull, and the features slide a little further within it.
    Part("Face").SetLocalPosition(_stance.gaze * kFaceTravel * Vec2(1.f, 0.5f + 0.5f * (_stance.gaze.y > 0.f)));
    Part("Face").SetLocalScale({1.f - 0.1f * std::abs(_stance.gaze.x), 1.f, 1.f});
    Part("Features").SetLocalPosition(_stance.gaze * kFaceTravel * 0.45f);
}

void StoryPuppet::ShowFace() {
    const auto show = [this](std::string_view part, std::string_view sheet, Mood face) {
        Part(part).Get<SpriteRenderer>()->SetSprite(
            Sprite::Load(fmt::format("Textures/Story/Faces/{}_{}", sheet, EnumName(face))));
    };
    // A blink takes the first 0.12 of every 3.3 seconds, and moods without open eyes skip it.
    const bool blinking = HasOpenEyes(mood) && std::fmod(_clock, kBlinkInterval) < kBlinkDuration;
    const bool mouthOpen = _talkTime > 0.f && std::sin(_clock * kTalkRate) > 0.f;
    show("Eyes", _bee, blinking ? Mood::Content : mood);
    show("Mouth", "Mouth", mouthOpen ? Mood::Startled : mood);
}

// The result is used without a test, so every name asked for must exist below the puppet's object.
Transform& StoryPuppet::Part(std::string_view name) const {
    return *Ref(GetObject()->FindBelow(name))->GetTransform();
}

}  // namespace game
