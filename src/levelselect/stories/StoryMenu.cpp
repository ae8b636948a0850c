/*
 * Builds a horizontal strip of story buttons and hands their positions to the scroller as snap
 * points. `OnStart` subscribes to the scroller's events, then builds the strip and leaves it
 * disabled until `Enable` is called. Buttons and snap points are added in step, so one index fits
 * both lists.
 */
#include "levelselect/stories/StoryMenu.h"

#include "core/config/ConfigTools.h"
#include "core/prefs/SaveManager.h"
#include "engine/scene/Fields.h"
#include "levelselect/scrolling/MenuLevelSelectHorizontal.h"
#include "levelselect/stories/StoryMenuButton.h"
#include "visuals/backdrops/MultiGradientChanger.h"

namespace game {
namespace {

constexpr float kOverscroll = 5.f;  ///< World units that the strip can be dragged past its ends.

bool IsUnlocked(const ConfigTools::StoryData& story) {
    const ConfigTools::LevelData* level = ConfigTools::GetLevelList().GetLevelById(story._requiredLevelIndex, true);
    // A story that has been played stays open even if its level is not found or not complete.
    return (level && SaveManager::IsLevelComplete(level->BareName())) ||
           SaveManager::HasStoryPlayed(story._storySceneName);
}

}  // namespace

REGISTER_COMPONENT(StoryMenu);

void StoryMenu::Describe(Fields<StoryMenu>& fields) {
    fields.Add("_storyButton", &StoryMenu::_storyButton).Add("_gradientBackdrop", &StoryMenu::_gradientBackdrop);
}

MenuLevelSelectHorizontal* StoryMenu::HorizontalScroller() const {
    // Callers use the result unchecked, so the scroller component has to be present.
    return Get<MenuLevelSelectHorizontal>();
}

void StoryMenu::OnStart() {
    HorizontalScroller()->OnReachSnap.Subscribe(this, &StoryMenu::OnSnapToStoryItem);
    HorizontalScroller()->OnPressEnter.Subscribe(this, &StoryMenu::OnPressEnter);
    InitStorySelector();
}

void StoryMenu::InitStorySelector() {
    MenuLevelSelectHorizontal* scroller = HorizontalScroller();
    std::vector<Ref<Transform>> snaps;
    Vec3 position = StorySelectPosition->Position();
    // Both bounds start equal, which leaves a valid range even with no stories. The loop then
    // pushes the right one out: three stories from x 0, 10 apart, give bounds of -5 and 25.
    scroller->LeftXBound = scroller->RightXBound = position.x - kOverscroll;
    for (const ConfigTools::StoryData& story : ConfigTools::GetLevelList().GetStories()) {
        Object* object = Instantiate(_storyButton, {.parent = GetObject(), .position = position});
        object->SetName(fmt::format("StoryButton_{}", snaps.size()));
        auto* button = object->Get<StoryMenuButton>();
        button->StoryLevelName = story._storySceneName;
        button->Preview()->SetSprite(Sprite::Find(story._previewString));
        // The size is read before this button's snap point is added, so the names count from 0 and
        // the shown numbers from 1.
        button->SetNumber(static_cast<int>(snaps.size()) + 1);
        button->SetEnabled(IsUnlocked(story));
        _storyButtons.emplace_back(button);
        snaps.emplace_back(object->GetTransform());
        scroller->RightXBound = position.x + kOverscroll;
        position.x += StorySeparatorDistance;
    }
    // Handed over in one go after the loop, which also sizes the scroller's distance lists to the
    // number of stories.
    scroller->SetCameraSnapPositions(std::move(snaps));

    if (_gradientBackdrop) {
        _gradientBackground = Instantiate(_gradientBackdrop)->Get<MultiGradientChanger>();
        _gradientBackground->Scroller = scroller;
    }
    // Comes last, so that a backdrop created just above is faded out too.
    Disable();
}

void StoryMenu::OnPressEnter() {
    // Also covers an empty strip, where index 0 has no button.
    if (_currentButtonIndex >= std::ssize(_storyButtons)) return;
    // Input stops only if the button reports that the press was taken; otherwise the strip stays
    // scrollable.
    if (_storyButtons[_currentButtonIndex]->ManualPress()) HorizontalScroller()->IsEnabled = false;
}

void StoryMenu::Enable() {
    if (_gradientBackground) _gradientBackground->FadeIn();
    HorizontalScroller()->IsEnabled = true;
}

void StoryMenu::Disable() {
    if (_gradientBackground) _gradientBackground->FadeOut();
    // Turns off input alone: the scroller goes on measuring its page distances.
    HorizontalScroller()->IsEnabled = false;
}

}  // namespace game
