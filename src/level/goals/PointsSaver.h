/// The paths as they stood at Play, kept so that a game over can put them back.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

/// A colour without a bee, or without a valid path, has empty lists.
class PointsSaver : public Component {
public:
    static PointsSaver* CreatePointsSaver() { return Object::Create("PointsSaver")->Add<PointsSaver>(); }

    std::vector<Vec3> BluePoints, RedPoints;
    std::vector<Vec3> BlueDisplayPoints, RedDisplayPoints;
    Vec3 BlueEndPointPos{0.f}, RedEndPointPos{0.f};
};

}  // namespace game
