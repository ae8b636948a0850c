/// One picture of the story strip. It replays its story, or shakes its lock.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/ui/Handlers.h"

namespace engine {
class Animator;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class StoryMenuButton : public Component, public PointerHandler {
public:
    static void Describe(Fields<StoryMenuButton>& fields);

    /// Whether the story is unlocked, not whether the component runs.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    SpriteRenderer* Preview() const { return _previewSprite; }
    void SetNumber(int number);

    /// Both return whether a story starts. `ManualPress` lets it start only once.
    bool OnPressed();
    bool ManualPress();
    void OnPointerUp(const PointerEvent& event) override;

    std::string StoryLevelName;  ///< The story's scene.

private:
    Ref<Object> _lockObject, _unlockedObject;
    Ref<SpriteRenderer> _previewSprite;
    Ref<Animator> _lockAnimator;
    Ref<Text> _numberText;

    bool _isEnabled = false;
    bool _hasActivated = false;
};

}  // namespace game
