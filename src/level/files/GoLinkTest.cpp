/*
 * Registers the class and lists its fields under their own names, covering links to an object, a
 * component and a transform, and lists of vectors and objects.
 */
#include "level/files/GoLinkTest.h"

#include "actors/enemies/GenericEnemyScript.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(GoLinkTest, LevelSerializable);

void GoLinkTest::Describe(Fields<GoLinkTest>& fields) {
    fields.Add("someGameObject", &GoLinkTest::someGameObject)
        .Add("someEnemyScript", &GoLinkTest::someEnemyScript)
        .Add("someTransform", &GoLinkTest::someTransform)
        .Add("someVectors", &GoLinkTest::someVectors)
        .Add("someObjects", &GoLinkTest::someObjects);
}

}  // namespace game
