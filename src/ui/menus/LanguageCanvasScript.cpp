/*
 * Shows the language list as a drawer page of its own. OnCreate finds the dropdown, OnStart fills
 * it and then opens it, and from then on a back action in OnUpdate resumes the game.
 */
#include "ui/menus/LanguageCanvasScript.h"

#include "core/tools/GeneralTools.h"
#include "core/tween/DelayedCalls.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "ui/blocks/BetterDropdown.h"
#include "ui/menus/BackAction.h"

namespace game {

REGISTER_COMPONENT(LanguageCanvasScript, DrawerPage);

void LanguageCanvasScript::Describe(Fields<LanguageCanvasScript>& fields) {
    fields.Add("_encaser", &LanguageCanvasScript::_encaser);
}

void LanguageCanvasScript::OnCreate() {
    dropdown = GetObject()->FindChild("Panel/DropdownPanel")->Get<BetterDropdown>();
}

void LanguageCanvasScript::OnStart() {
    DrawerPage::OnStart();
    BuildLanguageMenu(*dropdown);
    dropdown->OpenCloseDropdown();
    if (_encaser) {
        const auto fit = [encaser = _encaser] {
            encaser->SetAnchoredPosition(Vec2(0.f));
            encaser->SetSizeDelta(Vec2(0.f));
        };
        // The offsets are zeroed two frames after the list has been opened, not at once. The
        // callback holds its own reference to the rectangle, so it does not go through the page.
        TweenUtilities::RunAfterXFrame(_encaser, fit, 2);
    }
    if (GeneralTools::IsWidescreen()) {
        constexpr float kSeeThrough = 0.647f;
        SetBlockerAlpha(kSeeThrough);
        Get<CanvasScaler>()->Match = 1.f;
    }
}

// This runs before the list's own update, so "Cancel" leaves the screen rather than emptying it.
void LanguageCanvasScript::OnUpdate() {
    if (TakeBackAction()) OnClickResume();
}

}  // namespace game
