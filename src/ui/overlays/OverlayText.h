/// The title that opens a level: a small header over the level's name.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class OverlayText : public Component {
public:
    static void Describe(Fields<OverlayText>& fields);
    /// Made from its template when the scene has none.
    static Found<OverlayText> Instance();

    void SetHeaderText(const std::string& text);
    void SetDisplayText(const std::string& text);
    void PlayStartAnimation();
    void PlayEndAnimation();

    void HideCanvas();
    void FadeInText(float duration);
    void FadeOutText(float duration);
    void ChangeTextColor(Color color);
    void ResetColor();

    Event<> OnEnd;  ///< The title starts to leave.

private:
    void OnCreate() override;

    static constexpr char _canvasPrefabString[] = "Prefabs/UI/OverlayTextCanvas";
    static inline Ref<OverlayText> _instance;

    Ref<Text> _headerText, _displayText;
    Ref<Animator> _animator;
    Tween _fadeTween;
};

}  // namespace game
