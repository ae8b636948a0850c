/// A debugging aid: hangs its object under another one when the scene starts.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class ParentOnStart : public Component {
public:
    static void Describe(Fields<ParentOnStart>& fields);

    void OnStart() override;

private:
    Ref<Transform> _parent;
    Vec3 _offset{0.f};
    Vec3 _newScale{0.f};  ///< Stored, but the scale applied is a fixed one.
};

}  // namespace game
