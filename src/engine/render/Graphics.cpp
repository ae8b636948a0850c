/*
 * Draws a frame by sorting the running drawables once and passing them through one shared list for
 * each camera, then once more for the overlays. Each pass begins the list afresh and hands it to
 * the device before the next pass reuses it. A camera with working image effects draws into a
 * temporary picture, which the compositor then takes to the output. Captures of a single camera
 * follow the same path into a texture of their own.
 */
#include "engine/render/Graphics.h"

#include <chrono>

#include "engine/render/Camera.h"
#include "engine/render/Compositor.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"
#include "engine/window/Screen.h"

namespace engine {
namespace {

using Surface = GraphicsDevice::Surface;

// The instance made last. The destructor resets it only when it still points to the one being
// destroyed, so an older instance can go without hiding a newer one.
Graphics* current = nullptr;

/// Shaders get the time as a float, which an hour in still has a fraction fine enough to animate with.
constexpr double kShaderTimeWrap = 3600.;

Surface WholeScreen() {
    return {.size = Screen::Size()};
}

Surface SurfaceOf(const Camera& camera) {
    const Rect pixels = camera.PixelRect();
    return {camera.TargetTexture.get(), IVec2(pixels.min), IVec2(pixels.Size())};
}

// The last column shifts the origin to the bottom left corner: in a width of 800, x = 0 gives -1,
// 400 gives 0 and 800 gives 1.
glm::mat3x2 PixelsToClip(Vec2 size) {
    return {{2.f / size.x, 0.f}, {0.f, 2.f / size.y}, Vec2(-1.f)};
}

template <class T>
std::vector<T*> FindRunning() {
    std::vector<T*> found = World::FindAll<T>();
    std::erase_if(found, [](const T* component) { return !component->IsRunning(); });
    return found;
}

std::vector<Drawable*> BackToFront() {
    std::vector<Drawable*> drawables = FindRunning<Drawable>();
    // Z is negated so that the farther comes first: 5 sorts as -5, ahead of 1 as -1. The sort must
    // be stable, as equal keys keep the order in which they were found.
    std::ranges::stable_sort(drawables, {}, [](const Drawable* drawable) {
        return std::tuple(drawable->SortingLayerId(), drawable->SortingOrder(),
                          -drawable->GetTransform()->Position().z);
    });
    return drawables;
}

}  // namespace

struct Graphics::Implementation {
    void DrawFrame() {
        // The remainder is taken in double, before narrowing, so no fraction is lost to a large
        // total: 3605.25 seconds become 5.25.
        device.BeginFrame(static_cast<float>(std::fmod(Time::UnscaledNow(), kShaderTimeWrap)));
        const std::vector<Drawable*> drawables = BackToFront();
        std::vector<Camera*> cameras = FindRunning<Camera>();
        std::ranges::stable_sort(cameras, {}, &Camera::Depth);

        const auto clearsScreen = [](const Camera* camera) {
            return camera->Clears && !camera->TargetTexture && SurfaceOf(*camera).size == Screen::Size();
        };
        // A camera that clears only a part of the window, or a texture, would leave old pixels
        // elsewhere, so the screen is blackened unless some camera clears it at full size.
        if (std::ranges::none_of(cameras, clearsScreen)) device.Clear(WholeScreen(), Color::Black());
        for (const Camera* camera : cameras) DrawCamera(*camera, drawables, SurfaceOf(*camera));

        const Vec2 screen(Screen::Size());
        list.Begin({Vec2(0.f), screen}, 1.f);
        Collect(drawables, [](const Drawable& drawable) { return drawable.IsOverlay(); });
        device.Draw(WholeScreen(), list, PixelsToClip(screen));
        compositor.EndFrame();
        device.EndFrame();
    }

    void DrawCamera(const Camera& camera, const std::vector<Drawable*>& drawables, const Surface& output) {
        std::vector<ImageEffect*> effects = camera.GetObject()->GetAll<ImageEffect>();
        // Idle effects are dropped before the choice below, so a camera with no others draws
        // straight to its output.
        std::erase_if(effects, [](const ImageEffect* effect) { return !effect->IsRunning() || effect->IsIdle(); });
        const TexturePtr picture = effects.empty() ? nullptr : compositor.Temporary(output.size);
        const Surface surface = picture ? Surface::WholeOf(*picture) : output;

        // A surface 720 pixels high that shows 10 units gives 72 pixels to a unit, from which the
        // list chooses texture sizes.
        list.Begin(camera.ViewBounds(), static_cast<float>(surface.size.y) / camera.ViewSize().y);
        Collect(drawables,
                [&](const Drawable& drawable) { return !drawable.IsOverlay() && drawable.IsSeenBy(camera); });
        // A temporary picture is cleared even when the camera does not clear, so the effects work
        // on nothing but its background and what it draws.
        if (camera.Clears || picture) device.Clear(surface, camera.BackgroundColor);
        device.Draw(surface, list, camera.WorldToClip());
        if (picture) compositor.Run(effects, picture, output);
    }

    template <class Filter>
    void Collect(const std::vector<Drawable*>& drawables, Filter wanted) {
        for (Drawable* drawable : drawables) {
            if (!wanted(*drawable)) continue;
            // Undoes whatever transform the previous drawable left in the shared list.
            list.SetTransform(Mat4(1.f));
            Guarded("drawing", [&] { drawable->Draw(list); });
        }
    }

    GraphicsDevice device;
    // Built from `device`, so it must stay declared after it; members are destroyed in reverse,
    // and the compositor goes first.
    Compositor compositor{device};
    DrawList list;
};

Graphics::Graphics() : _self(std::make_unique<Implementation>()) {
    current = this;
}

Graphics::~Graphics() {
    if (current == this) current = nullptr;
}

Graphics* Graphics::Current() {
    return current;
}

void Graphics::DrawFrame() {
    _self->DrawFrame();
}

Bitmap Graphics::CaptureScreen() {
    DrawFrame();
    Bitmap picture = _self->device.Read(WholeScreen());
    // Blending can leave any alpha in the window's buffer, which would make a saved picture partly
    // see-through.
    for (int y = 0; y < picture.Size().y; ++y) {
        for (Rgba8& pixel : std::span(picture.Row(y), picture.Size().x)) pixel.a = 255;
    }
    return picture;
}

Bitmap Graphics::Capture(Camera& camera) {
    // A target of its own leaves the screen and the camera's `TargetTexture` untouched.
    const TexturePtr target = Texture::Create(Texture::Kind::RenderTarget, SurfaceOf(camera).size);
    _self->DrawCamera(camera, BackToFront(), Surface::WholeOf(*target));
    return Read(*target);
}

Bitmap Graphics::Read(const Texture& renderTarget) {
    return _self->device.Read(Surface::WholeOf(renderTarget));
}

int Graphics::DrawCalls() const {
    return _self->device.DrawCalls();
}

void Graphics::Finish() {
    _self->device.Finish();
}

// The list is filled before the clock starts, so the rounds time only the device. `Finish` has to
// fall inside the timed part, as OpenGL may return before the drawing is done. The median drops
// outliers such as a first round that also uploads the texture: if it is 16 ms, the 8 layers give
// 2 ms each.
double Graphics::MeasureLayerMs() {
    constexpr int kLayers = 8, kRounds = 9;
    constexpr Color kHalfClear{0.6f, 0.7f, 0.8f, 0.5f};
    const TexturePtr texture = Texture::FromBitmap(Bitmap(Screen::Size(), kHalfClear));
    const Paint paint{texture.get()};
    const Rect screen{Vec2(0.f), Vec2(Screen::Size())};
    _self->list.Begin(screen, 1.f);
    for (int i = 0; i < kLayers; ++i) _self->list.AddRect(paint, screen, paint.uvRect, Color::White());

    std::array<std::chrono::duration<double, std::milli>, kRounds> rounds;
    for (auto& round : rounds) {
        const auto start = std::chrono::steady_clock::now();
        _self->device.Draw(WholeScreen(), _self->list, PixelsToClip(screen.max));
        Finish();
        round = std::chrono::steady_clock::now() - start;
    }
    std::ranges::sort(rounds);
    return rounds[kRounds / 2].count() / kLayers;
}

}  // namespace engine
