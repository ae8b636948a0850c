/// Carries its object's polygon collider through a level file, as one text.
#pragma once

#include <string>
#include <string_view>

#include "level/objects/LevelSerializable.h"

namespace engine {
class PolygonCollider;
}

namespace game {

/// Must be the first level-object component of its object, since only that one is asked to read the entry.
class SerializePolygonCollider : public LevelSerializable {
public:
    static void Describe(Fields<SerializePolygonCollider>& fields);

    /// A backslash before every quote, single or double; and back.
    static std::string EscapeString(std::string_view text);
    static std::string UnescapeString(std::string_view text);

    void PreSerialize() override;
    void Deserialize(const Json& data, int idOffset) override;

    Ref<PolygonCollider> _linkedCollider;

private:
    std::string _colliderString;
};

}  // namespace game
