/*
 * Shows or hides the dot on story buttons, from the save data when each is created and for all of
 * them together through `UpdateAlert`.
 */
#include "levelselect/stories/MenuStoryUIButton.h"

#include "core/prefs/SaveManager.h"
#include "core/tools/ColourTools.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(MenuStoryUIButton);

void MenuStoryUIButton::UpdateAlert(bool alertEnabled) {
    // Inactive buttons are included, so they are up to date when they next appear.
    for (MenuStoryUIButton* button : World::FindAll<MenuStoryUIButton>(Search::IncludeInactive))
        button->ShowAlert(alertEnabled);
}

void MenuStoryUIButton::OnCreate() {
    ShowAlert(SaveManager::HasNewStory());
}

void MenuStoryUIButton::ShowAlert(bool shown) {
    // The first child must exist and carry an `Image`.
    Object* dot = GetObject()->Child(0);
    dot->SetActive(shown);
    ColourTools::SetAlpha(dot->Get<Image>(), shown ? 1.f : 0.f);
}

}  // namespace game
