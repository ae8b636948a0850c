/// A debugging level object: logs its sprite's sorting order once the level has settled.

#include "core/tween/DelayedCalls.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "level/objects/LevelSerializable.h"

namespace game {

class PrintStats : public LevelSerializable {
public:
    void OnStart() override {
        TweenUtilities::RunAfterDelay(
            this, [this] { Print(); }, kDelay);
    }

private:
    static constexpr float kDelay = 2.f;

    void Print() const {
        if (const auto* sprite = Get<SpriteRenderer>())
            Log::Info("[PS] {} - {}", GetObject()->Name(), sprite->SortingOrder());
    }
};

REGISTER_COMPONENT(PrintStats, LevelSerializable);

}  // namespace game
