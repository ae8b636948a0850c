#include "actors/bees/path/Obstacles.h"

#include "engine/physics/Physics.h"

namespace game::Obstacles {
namespace {

/// World units by which the pen feels ahead and to each side. Without it a point could land exactly on an edge, or a
/// line pass exactly between two, and rounding would decide which side the path goes on from.
constexpr float kFeeler = 0.004f;
/// How far the pen slides along an edge before it looks for the way to its target again.
constexpr float kStride = 0.2f;
constexpr int kMostStrides = 64;
/// A move must bring the pen nearer by this share of its length, or a trembling hand would scrub it to and fro.
constexpr float kLeastGain = 0.1f;
constexpr float kStraightOn = 0.99999f;

Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

std::optional<Physics::Hit> Cast(Vec2 from, Vec2 to) {
    const LayerMask layer = LayerMask::Of({"Obstacle"});
    const Vec2 ahead = Normalized(to - from) * kFeeler;
    std::optional<Physics::Hit> first = Physics::LineCast(from, to + ahead, layer);
    for (const Vec2 aside : {Perpendicular(ahead), -Perpendicular(ahead)}) {
        const std::optional<Physics::Hit> hit = Physics::LineCast(from, to + ahead + aside, layer);
        if (hit && (!first || glm::distance(from, hit->point) < glm::distance(from, first->point) - kStride))
            first = hit;
    }
    return first;
}

std::optional<Vec2> StandOff(Vec2 from, const Physics::Hit& hit, float clearance) {
    const Vec2 place = hit.point + hit.normal * clearance;
    return Cast(from, place) ? std::nullopt : std::optional(place);
}

/// A place beside the edge that was hit, or failing that, just short of it on the way there.
Vec2 Approach(Vec2 from, const Physics::Hit& hit, float clearance) {
    if (const std::optional<Vec2> place = StandOff(from, hit, clearance)) return *place;
    const Vec2 justShort = MoveTowards(hit.point, from, clearance);
    return Cast(from, justShort) ? from : justShort;
}

/// Adds a corner to a route that starts at its first point, or lengthens the last leg when it runs straight on.
void Extend(std::vector<Vec2>& route, Vec2 corner) {
    const size_t count = route.size();
    if (count >= 2) {
        const Vec2 before = route[count - 2], last = route[count - 1];
        const bool straight = glm::dot(Normalized(last - before), Normalized(corner - last)) > kStraightOn;
        if (straight && !Cast(before, corner)) route.pop_back();
    }
    route.push_back(corner);
}

}  // namespace

std::optional<std::string> FindBetween(Vec2 from, Vec2 to) {
    const std::optional<Physics::Hit> hit = Cast(from, to);
    return hit ? std::optional(hit->collider->GetObject()->Name()) : std::nullopt;
}

std::optional<Vec2> Step(Vec2 from, Vec2 to, float clearance) {
    const std::optional<Physics::Hit> hit = Cast(from, to);
    return hit ? StandOff(from, *hit, clearance) : to;
}

std::vector<Vec2> Glide(Vec2 from, Vec2 target, float clearance) {
    std::vector<Vec2> route{from};
    for (int stride = 0; stride < kMostStrides; ++stride) {
        const Vec2 pen = route.back();
        const std::optional<Physics::Hit> hit = Cast(pen, target);
        if (!hit) {
            route.push_back(target);
            break;
        }
        // A pen that is nearer to the edge already stays so: backing off would undo what the slide gains.
        const float gap = std::clamp(glm::dot(pen - hit->point, hit->normal), 2.f * kFeeler, clearance);
        const Vec2 beside = Approach(pen, *hit, gap);
        const Vec2 along = Perpendicular(hit->normal);
        const float slide = std::clamp(glm::dot(target - beside, along), -kStride, kStride);
        const Vec2 slid = Step(beside, beside + along * slide, clearance).value_or(beside);
        const float gain = glm::distance(pen, target) - glm::distance(slid, target);
        if (gain <= kLeastGain * std::max(glm::distance(pen, slid), kFeeler)) break;
        if (Cast(pen, slid)) Extend(route, beside);
        Extend(route, slid);
    }
    route.erase(route.begin());
    return route;
}

}  // namespace game::Obstacles
