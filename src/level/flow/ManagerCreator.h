/// Makes the service objects that live for the whole run, unless they are alive already.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

/// Creators know each other's managers by their position in the list, so every list must be in the same order.
class ManagerCreator : public Component {
public:
    static void Describe(Fields<ManagerCreator>& fields);

    std::vector<Template> managers;

private:
    void OnCreate() override;

    static inline std::vector<Ref<Object>> instantiated;
};

}  // namespace game
