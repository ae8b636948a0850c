/// Sorts things by their height on the screen, so that what stands lower is drawn in front.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "level/objects/LevelSerializable.h"

namespace engine {
class Canvas;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace game {

/// Orders run from 0 at the bottom of the screen to -720 at its top, whatever its size.
class DynamicSortingOrder : public LevelSerializable {
public:
    static void Describe(Fields<DynamicSortingOrder>& fields);

    bool StopUpdate() const { return stopUpdateNow; }
    void SetStopUpdate(bool stop) { stopUpdateNow = stop; }
    void BeginPlay() override;

    int SortingOrder = 0;
    bool stopUpdateNow = false;  ///< Leaves the order as it is.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    int _sortingOffset = 0;
    bool _doesNotMove = false;  ///< Sorts for a few frames and then removes itself.
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<TrailRenderer> _trailRenderer;
    Ref<ParticleSystem> _particleSystem;
    Ref<Canvas> _canvas;
};

/// For a light's sprite. Its orders are screen pixels.
class DynamicSortingOrderForLight : public LevelSerializable {
public:
    DynamicSortingOrderForLight() : LevelSerializable(ObjectType::Misc) {}
    static void Describe(Fields<DynamicSortingOrderForLight>& fields);

    bool StopUpdate() const { return stopUpdateNow; }
    void SetStopUpdate(bool stop) { stopUpdateNow = stop; }

    int SortingOrder = 0;
    float sortingOffset = 0.f;  ///< World units added to its height.
    bool stopUpdateNow = false;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<SpriteRenderer> _spriteRenderer;
};

/// Logs a reminder, after `subject`, when a sprite that is to be sorted was given no sorting layer.
void WarnIfOnDefaultLayer(const SpriteRenderer* sprite, std::string_view subject = "");

}  // namespace game
