/*
 * Puts its object under the chosen parent once, at the start, and then sets its local placement;
 * with no parent chosen, nothing changes.
 */
#include "core/tools/ParentOnStart.h"

#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr Vec3 kChildScale{0.563f, 0.563f, 1.f};

}  // namespace

REGISTER_COMPONENT(ParentOnStart);

void ParentOnStart::Describe(Fields<ParentOnStart>& fields) {
    fields.Add("_parent", &ParentOnStart::_parent)
        .Add("_offset", &ParentOnStart::_offset)
        .Add("_newScale", &ParentOnStart::_newScale);
}

void ParentOnStart::OnStart() {
    if (!_parent) return;
    GetObject()->SetParent(_parent->GetObject());
    // Local values count from the parent, so they are set after it is in place.
    GetTransform()->SetLocalPosition(_offset);
    GetTransform()->SetLocalScale(kChildScale);
    GetTransform()->SetLocalRotation(kNoRotation);
}

}  // namespace game
