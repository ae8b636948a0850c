/*
 * Looks the action up by name in the target's class, bases included, on each call.
 */
#include "engine/scene/Binding.h"

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Component.h"

namespace engine {

void Binding::operator()(const Value& supplied) const {
    if (!target) return;
    Guarded(action, [&] {
        const ActionInfo* info = target->GetClass() ? target->GetClass()->FindAction(action) : nullptr;
        if (!info) throw std::logic_error("No such action");
        // A bound argument wins: with 2 bound, a supplied value is ignored.
        info->call(*target, argument.IsEmpty() ? supplied : argument);
    });
}

}  // namespace engine
