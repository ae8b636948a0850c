// The renderer's benchmark: see tests/driver/visuals/sprite-benchmark.drive.

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace driver {
namespace {

using namespace engine;

/// Fills the main camera's view with sprites that circle, each on an object of its own.
class SpriteSwarm : public Component {
public:
    // The scene sets the pictures, the number and the size. With the default count of 0 no sprite
    // is made.
    static void Describe(Fields<SpriteSwarm>& fields) {
        fields.Add("sprites", &SpriteSwarm::_sprites)
            .Add("count", &SpriteSwarm::_count)
            .Add("size", &SpriteSwarm::_size);
    }

private:
    // Each home lies within the view's inner part, so a main camera must exist by now. The sprites
    // become children in the same order as their homes, and OnUpdate pairs the two by index.
    void OnStart() override {
        for (int i = 0; i < _count; ++i) {
            SpriteRenderer& sprite = *Object::Create("Sprite", GetObject())->Add<SpriteRenderer>();
            sprite.SetSprite(Random::Pick(_sprites));
            // Dividing by the picture's own size evens out the pictures: with _size 1, a picture
            // of size 4 gets the scale 0.25.
            sprite.GetTransform()->SetLocalScale({_size / sprite.GetSprite()->Size(), 1.f});
            _homes.push_back(Camera::Main()->ViewportToWorld({Random::Range(0.05f, 0.95f), Random::Range(0.1f, 0.9f)}));
        }
    }

    void OnUpdate() override {
        for (int i = 0; i < _count; ++i) {
            // The angle is in degrees: 90 a second makes a full circle in four seconds, and 17
            // more per sprite keeps neighbours out of step.
            const Vec2 offset = DirectionFromAngle(static_cast<float>(Time::Now()) * 90.f + i * 17.f) * _size / 2.f;
            GetObject()->Child(i)->GetTransform()->SetPosition(_homes[i] + offset);
        }
    }

    std::vector<SpritePtr> _sprites;
    int _count = 0;
    float _size = 1.f;  ///< World units.
    std::vector<Vec2> _homes;
};

REGISTER_COMPONENT(SpriteSwarm);

}  // namespace
}  // namespace driver
