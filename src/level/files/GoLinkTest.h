/// A level object with one field of each kind of link, for trying level files out.
#pragma once

#include <vector>

#include "level/objects/LevelSerializable.h"

namespace game {

class GenericEnemyScript;

class GoLinkTest : public LevelSerializable {
public:
    static void Describe(Fields<GoLinkTest>& fields);

    Ref<Object> someGameObject;
    Ref<GenericEnemyScript> someEnemyScript;
    Ref<Transform> someTransform;
    std::vector<Vec3> someVectors;
    std::vector<Ref<Object>> someObjects;
};

}  // namespace game
