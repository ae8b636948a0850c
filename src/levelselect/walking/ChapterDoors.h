/// Gives the doors that were placed by hand below its object a chapter's levels, in order.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class ChapterDoors : public Component {
public:
    static void Describe(Fields<ChapterDoors>& fields);

private:
    void OnCreate() override;

    int _chapter = 0;  ///< From 0.
};

}  // namespace game
