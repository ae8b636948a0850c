/// While one bee is drawn, shows where each other bee will be when this one reaches the pen.
#pragma once

#include <vector>

#include "actors/bees/path/Polyline.h"
#include "engine/scene/Template.h"
#include "level/objects/IngameInitializable.h"

namespace game {

class BeeScript;

/// Serves the bee that has its object's tag.
class BeeMoveShadow : public IngameInitializable {
public:
    static void Describe(Fields<BeeMoveShadow>& fields);

    void OnInitialize() override;
    void OnPostRestart() override {}

    void OnSelfBeeDrawBegin(BeeScript*) {}
    void OnSelfBeeDrawing(BeeScript* bee, Vec3 previousTouchPosition, Vec3 currentTouchPosition, bool pointAdded);
    /// Puts the shadows away, and back to the start of their paths.
    void OnSelfBeeDrawEnd(BeeScript* bee);

private:
    struct Shadow {
        Ref<BeeScript> bee;
        Ref<Object> object;
        Polyline::Cursor cursor;
    };

    Template _shadowPrefab;
    Ref<BeeScript> _selfBee;
    std::vector<Shadow> _shadows;
};

}  // namespace game
