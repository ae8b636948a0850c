/// The picture along the map's edge, which blends from one chapter's to the next as the pages turn.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class MenuLevelSelectHorizontal;
class TextureSwitcherShader;

class LevelSelectBorder : public Component {
public:
    static void Describe(Fields<LevelSelectBorder>& fields);

    CanvasGroup* ParentCanvasGroup() const;

    Ref<MenuLevelSelectHorizontal> Scroller;
    std::vector<Ref<CanvasGroup>> Renderers;  ///< One for each chapter. Only their number matters.

private:
    void OnUpdate() override;

    Ref<TextureSwitcherShader> _switcherShader;
};

}  // namespace game
