/// A line of a picture story, on a plate that fits it and fades with it.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class StoryPuppet;

/// It shows itself between the two times of `shown`. Without them, a script fades its text.
class StoryCaption : public Component {
public:
    static void Describe(Fields<StoryCaption>& fields);

private:
    void OnCreate() override;
    void OnEnable() override { _clock = 0.f; }
    void OnLateUpdate() override;

    std::string _line;          ///< The name of a qm_string.
    Vec2 _shown{0.f};           ///< Seconds after its object is switched on.
    Ref<StoryPuppet> _speaker;  ///< Whose mouth moves, if anybody's.
    Ref<Text> _text;
    Ref<SpriteRenderer> _plate, _badge;
    float _clock = 0.f;
    bool _spoken = false;
};

}  // namespace game
