/*
 * Creates each listed manager whose slot in the static list, shared by all creators, holds no
 * object yet.
 */
#include "level/flow/ManagerCreator.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(ManagerCreator);

void ManagerCreator::Describe(Fields<ManagerCreator>& fields) {
    fields.Add("managers", &ManagerCreator::managers);
}

void ManagerCreator::OnCreate() {
    // The list only grows, so a creator with fewer managers drops none.
    instantiated.resize(std::max(instantiated.size(), managers.size()));
    for (size_t i = 0; i < managers.size(); ++i) {
        if (instantiated[i]) continue;
        Log::Info("[Manager Creator] Created Manager: {}", managers[i].Name());
        instantiated[i] = Instantiate(managers[i]);
    }
}

}  // namespace game
