/*
 * Spawns clouds at random heights and gives each a sideways velocity, leaving the movement to
 * physics. At start a first few are scattered over the screen's width, and then a routine adds
 * more at a steady rate for as long as spawning is switched on. Both go through the same spawning
 * step, which needs a camera to turn screen pixels into a world position.
 */
#include "visuals/backdrops/CloudGen.h"

#include "core/constants/SortingLayers.h"
#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/window/Screen.h"

namespace game {

REGISTER_COMPONENT(CloudGen, LevelSerializable);

void CloudGen::Describe(Fields<CloudGen>& fields) {
    fields.Add("cloudSprites", &CloudGen::cloudSprites)
        .Add("cloudPrefabs", &CloudGen::cloudPrefabs)
        .Add("cloudYRange", &CloudGen::cloudYRange)
        .Add("offsetX", &CloudGen::offsetX)
        .Add("cloudPerSec", &CloudGen::cloudPerSec)
        .Add("minSpeed", &CloudGen::minSpeed)
        .Add("maxSpeed", &CloudGen::maxSpeed)
        .Add("initNumClouds", &CloudGen::initNumClouds);
}

void CloudGen::SetShouldSpawnCloud(bool shouldSpawn) {
    // Asking for the state it is already in changes nothing, so a running loop keeps its place in
    // its wait.
    if (std::exchange(_shouldSpawnCloud, shouldSpawn) == shouldSpawn) return;
    _loop.Stop();
    if (shouldSpawn) _loop = StartRoutine(KeepSpawning());
}

void CloudGen::BeginPlay() {
    _mainCamera = Camera::Main();
}

void CloudGen::OnStart() {
    for (int i = 0; i < initNumClouds; ++i) SpawnCloud(Random::Value() * Screen::Width());
    // The switch may already have started a loop before this, and a second one would double the
    // rate.
    if (_shouldSpawnCloud && !_loop) _loop = StartRoutine(KeepSpawning());
}

Routine CloudGen::KeepSpawning() {
    // The rate is read again on each round. At 0.33 the wait is about three seconds, and at zero
    // or less the loop ends before the division.
    while (cloudPerSec > 0.f) {
        SpawnCloud(offsetX);
        co_await Seconds(1.f / cloudPerSec);
    }
}

void CloudGen::SpawnCloud(float screenX) {
    constexpr float kLifetime = 60.f;
    if (!MainCamera() || (cloudSprites.empty() && cloudPrefabs.empty())) return;
    Object* cloud = cloudSprites.empty() ? Instantiate(Random::Pick(cloudPrefabs)) : MakeSpriteCloud();
    // With a range of 0.5 the factor lies between 0.5 and 1, which is the upper half of the
    // screen.
    const float screenY = Random::Range(1.f - cloudYRange, 1.f) * Screen::Height();
    cloud->GetTransform()->SetPosition(MainCamera()->ScreenToWorld({screenX, screenY}));
    cloud->SetParent(GetObject());
    cloud->GetTransform()->SetLocalScale(Vec3(Random::Range(0.8f, 2.f)));
    RigidBody& body = *cloud->GetOrAdd<RigidBody>();
    body.GravityScale = 0.f;
    body.Velocity = {Random::Range(minSpeed, maxSpeed), 0.f};
    cloud->Destroy(kLifetime);
}

Object* CloudGen::MakeSpriteCloud() const {
    SpriteRenderer& renderer = *Object::Create("cloud")->Add<SpriteRenderer>();
    renderer.SetSprite(Random::Pick(cloudSprites));
    renderer.SetAlpha(Random::Range(0.4f, 0.7f));
    // One draw settles both the layer and the order, so the two always agree.
    const bool inFront = Random::Value() < 0.5f;
    renderer.SetSortingLayer(inFront ? SortingLayers::FOREGROUND : SortingLayers::BACKGROUND);
    renderer.SetSortingOrder(inFront ? 10 : -1);
    return renderer.GetObject();
}

}  // namespace game
