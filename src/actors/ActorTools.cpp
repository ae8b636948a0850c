#include "actors/ActorTools.h"

#include "core/constants/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace game::ActorTools {
namespace {

/// Orders count the rows of a screen this high, whatever the real one is.
constexpr float kDepthRows = 720.f;

}  // namespace

bool IsBee(const Collider& collider) {
    const std::string& tag = collider.GetObject()->Tag();
    return tag == Tags::BLUE || tag == Tags::RED;
}

int DepthOrder(const Camera* camera, float worldY) {
    return camera ? -static_cast<int>(camera->WorldToViewport({0.f, worldY}).y * kDepthRows) : 0;
}

}  // namespace game::ActorTools
