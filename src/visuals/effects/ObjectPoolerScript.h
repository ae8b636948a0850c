/// Copies of one template that are handed out again and again, for the whole run.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

class ObjectPoolerScript : public Component {
public:
    static void Describe(Fields<ObjectPoolerScript>& fields);

    /// A copy that is switched off; switching it on takes it. Null when all are taken and the pool may not grow.
    Object* GetPooledObject();

    static inline Ref<ObjectPoolerScript> current;

    Template pooledObject;
    int poolSize = 20;
    bool willGrow = true;
    std::vector<Ref<Object>> pool;

private:
    void OnCreate() override;
    void OnStart() override;
    Object* AddCopy(Object* parent);
};

}  // namespace game
