/// The story strip: a row of pictures, one for each story, from which a story can be watched again.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

class MenuLevelSelectHorizontal;
class MultiGradientChanger;
class StoryMenuButton;

/// Its object also has the scroller.
class StoryMenu : public Component {
public:
    static void Describe(Fields<StoryMenu>& fields);

    MenuLevelSelectHorizontal* HorizontalScroller() const;
    void Enable();
    void Disable();

    void OnSnapToStoryItem(int index, Vec3 /*point*/) { _currentButtonIndex = index; }
    void OnPressEnter();

    Ref<Transform> StorySelectPosition;  ///< Of the first picture.
    float StorySeparatorDistance = 0.f;

private:
    void OnStart() override;
    void InitStorySelector();

    Template _storyButton, _gradientBackdrop;

    Ref<MultiGradientChanger> _gradientBackground;
    std::vector<Ref<StoryMenuButton>> _storyButtons;
    int _currentButtonIndex = 0;
};

}  // namespace game
