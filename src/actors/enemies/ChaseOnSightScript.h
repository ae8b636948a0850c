/// A watchful enemy: it hits hard, outlines its range, and keeps an eye on whoever walks near its post.
#pragma once

#include "level/objects/LevelSerializable.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// It moves only by its follower.
class ChaseOnSightScript : public LevelSerializable {
public:
    static void Describe(Fields<ChaseOnSightScript>& fields);

    int damage = 30;
    float seekRadius = 10.f;    ///< World units from where it started.
    float stopDelay = 3.f;      ///< Seconds without watching, after it has touched a bee.
    float moveSpeed = 5.f;      ///< Only carried by level files.
    float refreshDelay = 0.5f;  ///< Seconds between looks.
    Ref<Object> target;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void OutlineRange();
    Routine Watch();
    Routine Rest();
    void Look();

    Vec3 originalPos{0.f};
    bool dmgIsCD = false;
    bool bShouldDisplayRange = true;
    Ref<LineRenderer> lineRender;
    std::vector<Ref<Object>> _chaseableObjects;
};

}  // namespace game
