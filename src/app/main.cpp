/// The game in its window.

#include <random>

#include "app/Application.h"
#include "app/FramePacer.h"
#include "core/prefs/SaveManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/window/Window.h"
#include "platform/Product.h"

namespace game {
namespace {

/// How often a minimised game looks whether it is wanted again.
constexpr float kMinimisedRate = 10.f;
/// Vertical sync sets the pace. The limit lies just above it, and bites only where the driver ignores the sync.
constexpr float kSyncHeadroom = 1.05f;

float MaxFrameRate() {
    const int target = Screen::TargetFrameRate();
    return static_cast<float>(target > 0 ? target : Screen::CurrentResolution().refreshRate) * kSyncHeadroom;
}

void RunUntilQuit(Application& application, Window& window) {
    FramePacer pacer;
    while (!World::IsQuitRequested()) {
        const float seconds = pacer.EndFrame(application.IsMinimised() ? kMinimisedRate : MaxFrameRate());
        application.RunFrame(seconds, [&application] { application.GetGraphics().DrawFrame(); });
        if (!application.IsMinimised()) window.Present();
    }
}

void Play(const Options& options) {
    ConfigurePlatform(options);
    Random::Seed(std::random_device()());
    const bool followsStoredMode = !options.window && !options.phone;
    // Opened in the stored mode at once, so that a full-screen start shows no window first.
    Window window({.title = platform::Product::Name(),
                   .icon = Sprite::Load("Textures/UI/AppIcon")->texture->File(),
                   .size = options.WindowSize(),
                   .shrinkToFit = !options.window,
                   .fullScreen = followsStoredMode && SaveManager::IsFullscreen()});
    const AudioDevice audio;
    Application application(window);
    if (followsStoredMode) application.FollowStoredWindowMode();
    application.GetGraphics();
    application.Start(options.scene);
    RunUntilQuit(application, window);
    application.Quit();
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    game::Options options;
    if (const std::optional<int> exitCode = game::ParseCommandLine(argc, argv, options)) return *exitCode;
    try {
        game::Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "huemend: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
