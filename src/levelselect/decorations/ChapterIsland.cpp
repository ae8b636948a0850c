/*
 * Colours all the recolourable sprites below an island behind a single rising front. Creation
 * switches off their own animations and collects their renderers; the start hook then sets the
 * island grey or coloured from the saved stage and clears growth near doors. `SetColoured` and
 * `FloodWithColour` both work through `ShowColourUpTo`, which writes the front's height into each
 * sprite's material.
 */
#include "levelselect/decorations/ChapterIsland.h"

#include "core/prefs/SaveManager.h"
#include "core/tools/TransformTools.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "levelselect/doors/LevelSelectDoorway.h"
#include "visuals/recolour/RecolourAnimation.h"

namespace game {
namespace {

constexpr float kFloodTime = 2.4f;
constexpr float kFloodReach = 24.f;  ///< World units below and above the island's middle.
// Measured like `height` below, where 0 is a sprite's foot and 1 its top, so both values lie
// beyond its edges.
constexpr float kGreyOffset = -0.5f, kColouredOffset = 1.5f;
constexpr float kClearingRadius = 3.5f;
constexpr Vec2 kPropMiddle{0.f, 0.8f};  ///< From its foot.

}  // namespace

REGISTER_COMPONENT(ChapterIsland);

void ChapterIsland::Describe(Fields<ChapterIsland>& fields) {
    fields.Add("_world", &ChapterIsland::_world)
        .Add("_growth", &ChapterIsland::_growth)
        .Action("FloodWithColour", &ChapterIsland::FloodWithColour);
}

ChapterIsland* ChapterIsland::OfWorld(int world) {
    const std::vector<ChapterIsland*> islands = World::FindAll<ChapterIsland>();
    const auto found = std::ranges::find(islands, world, &ChapterIsland::_world);
    return found == islands.end() ? nullptr : *found;
}

void ChapterIsland::OnCreate() {
    for (RecolourAnimation* wipe : GetObject()->GetAllInChildren<RecolourAnimation>()) {
        wipe->SetEnabled(false);
        if (auto* sprite = wipe->Get<SpriteRenderer>()) _sprites.emplace_back(sprite);
    }
}

void ChapterIsland::OnStart() {
    // World 1 is coloured once the stage is above 0, and world 3 once it is above 2 *
    // `LEVELS_PER_STAGE`.
    SetColoured(_world > 0 && SaveManager::GetCurrentStage() > (_world - 1) * Constants::LEVELS_PER_STAGE);
    if (_growth) ClearGrowthAroundDoors();
}

void ChapterIsland::ClearGrowthAroundDoors() {
    for (Object* prop : _growth->Children()) {
        const Vec2 middle = prop->GetTransform()->Position2D() + kPropMiddle;
        // Testing the nearest door is enough. With no door at all, the growth stays.
        const auto* door = TransformTools::GetClosestTransform<LevelSelectDoorway>(WithZ(middle));
        if (door && glm::distance(door->GetTransform()->Position2D(), middle) < kClearingRadius) prop->Destroy();
    }
}

void ChapterIsland::SetColoured(bool coloured) {
    // A flood still running would overwrite the new state with its next step.
    Tweens::Kill(this);
    ShowColourUpTo(coloured ? 1.f : 0.f);
}

void ChapterIsland::FloodWithColour(float delay) {
    // The front covers 48 units in 2.4 seconds, a steady 20 units per second.
    Tweens::Value(this, 0.f, 1.f, kFloodTime, [this](float share) { ShowColourUpTo(share); })
        .SetEase(Ease::Linear)
        .SetDelay(delay);
}

void ChapterIsland::ShowColourUpTo(float share) {
    const float front = GetTransform()->Position().y + Lerp(-kFloodReach, kFloodReach, share);
    for (SpriteRenderer* sprite : _sprites) {
        // A sprite may have gone since creation, for instance with the growth cleared around
        // doors.
        if (!sprite) continue;
        const Rect bounds = sprite->Bounds();
        // The front's height as a share of this sprite: with a foot at 2, a top at 6 and the front
        // at 3, it is 0.25. The lower limit keeps a flat sprite from dividing by zero.
        const float height = (front - bounds.min.y) / std::max(bounds.Size().y, 0.01f);
        Material& material = *sprite->OwnMaterial();
        // The two ends use fixed values, because a sprite reaching beyond `kFloodReach` would
        // otherwise stay partly grey or partly coloured.
        material.SetFloat("_YOffset", share <= 0.f ? kGreyOffset : share >= 1.f ? kColouredOffset : height);
        material.SetFloat("_TimeOffset", share * kFloodTime);
    }
}

}  // namespace game
