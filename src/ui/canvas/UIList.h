/// Screen templates that a scene puts in place of the ones under "Prefabs/UI/".
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

struct UIList {
    static void Describe(Fields<UIList>& fields);

    /// The last template of that name; an empty one when there is none.
    Template GetUI(std::string_view name) const;

    std::vector<Template> UISet;
};

}  // namespace game
