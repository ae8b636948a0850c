/// A switch in the ground. The first bee to step on it lowers those of its fences that are up, and raises the rest.
#pragma once

#include <optional>
#include <vector>

#include "actors/GlowingObject.h"
#include "engine/render/Sprite.h"
#include "level/objects/IRestartable.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

class TrapScript;

class TrapButtonScript : public GlowingObject, public IRestartable {
public:
    /// The first looks purple.
    enum class SpriteType { YELLOW, ORANGE, GREEN };

    struct State : BaseRestartState {
        bool IsPressed;
        bool colEnabled;
    };

    static void Describe(Fields<TrapButtonScript>& fields);

    /// The colour that a switch of this type gives its fences.
    static Color GetColourFromType(SpriteType type);
    /// The colour for the top of their mist, if the type has one.
    static std::optional<Color> GetColour2FromType(SpriteType type);

    std::vector<Ref<TrapScript>> targetTraps;
    bool IsPressed = false;
    SpriteType mySpriteType = SpriteType::YELLOW;

    void BeginPlay() override;
    void SaveState() override;
    void RestoreState() override;
    void ToggleButton();

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    void ShowPressed(bool pressed);
    void ColourTraps();

    SpritePtr buttonReady1, buttonOff1, buttonReady2, buttonOff2, buttonReady3, buttonOff3;

    Ref<Collider> col;
    Ref<SpriteRenderer> sr;
    Ref<Animator> effectAnim;
    std::optional<State> _savedState;
};

}  // namespace game
