/// The list of languages, as a screen of its own.
#pragma once

#include "ui/menus/DrawerPage.h"

namespace engine {
class RectTransform;
}

namespace game {

class LanguageCanvasScript : public DrawerPage {
public:
    static void Describe(Fields<LanguageCanvasScript>& fields);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<RectTransform> _encaser;  ///< Optional; made to fit its anchors once the list stands.
    Ref<BetterDropdown> dropdown;
};

}  // namespace game
