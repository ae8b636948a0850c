/*
 * Lets a wisp's sorting component work for two seconds after the start, then sets its stop flag; a
 * wisp without that component is left alone.
 */
#include "actors/traps/TrapMistScript.h"

#include "core/tween/DelayedCalls.h"
#include "engine/scene/Fields.h"
#include "visuals/scenery/DynamicSortingOrder.h"

namespace game {

REGISTER_COMPONENT(TrapMistScript);

void TrapMistScript::OnStart() {
    constexpr float kSettlingTime = 2.f;
    const auto settle = [this] {
        if (auto* sorting = Get<DynamicSortingOrder>()) sorting->stopUpdateNow = true;
    };
    TweenUtilities::RunAfterDelay(this, settle, kSettlingTime);
}

}  // namespace game
