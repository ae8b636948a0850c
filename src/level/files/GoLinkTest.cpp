#include "level/files/GoLinkTest.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(GoLinkTest, LevelSerializable);

void GoLinkTest::Describe(Fields<GoLinkTest>& fields) {
    // PENDING(GenericEnemyScript): fields.Add("someEnemyScript", &GoLinkTest::someEnemyScript);
    fields.Add("someGameObject", &GoLinkTest::someGameObject)
        .Add("someTransform", &GoLinkTest::someTransform)
        .Add("someVectors", &GoLinkTest::someVectors)
        .Add("someObjects", &GoLinkTest::someObjects);
}

}  // namespace game
