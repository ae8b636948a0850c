/// The fixture for tests that look at real pixels: a 100 x 100 screen that shows the world from -5 to 5.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/window/OffscreenWindow.h"
#include "support/WorldTest.h"

namespace engine {
inline void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}
}  // namespace engine

MATCHER_P(LooksLike, expected, "") {
    const engine::Color gap = arg - expected;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) < 0.03f;
}

MATCHER(IsGrey, "") {
    return std::abs(arg.r - arg.g) < 0.02f && std::abs(arg.g - arg.b) < 0.02f;
}

class RenderTest : public WorldTest {
protected:
    static constexpr engine::Color kBlack = engine::Color::Black(), kWhite = engine::Color::White();
    static constexpr engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

    RenderTest() {
        _window.BeginDrawing();
        graphics.emplace();
        camera = Spawn<engine::Camera>("Main Camera");
        camera->GetObject()->SetTag("MainCamera");
    }

    /// A sprite of one colour, `size` units across.
    static engine::SpriteRenderer* Square(engine::Color color, engine::Vec2 at = {}, float size = 4.f) {
        static const auto white = engine::Sprite::FromTexture(
            engine::Texture::FromBitmap(engine::Bitmap({1, 1}, kWhite)), engine::Vec2(0.5f), 1.f);
        auto* renderer = Spawn<engine::SpriteRenderer>();
        renderer->SetSprite(white);
        renderer->SetColor(color);
        renderer->GetTransform()->SetPosition(at);
        renderer->GetTransform()->SetLocalScale({size, size, 1.f});
        return renderer;
    }

    /// Draws a frame and returns what it shows at a point of the world.
    engine::Color At(float x, float y) {
        const engine::IVec2 pixel(engine::Camera::Main()->WorldToScreen({x, y}));
        return graphics->CaptureScreen().GetPixel(pixel.x, pixel.y);
    }

private:
    engine::OffscreenWindow _window{{100, 100}};

protected:
    std::optional<engine::Graphics> graphics;
    engine::Ref<engine::Camera> camera;
};
