/*
 * Prepares the platform and carries the game from its first scene to its end. Each frame, RunFrame
 * polls the window's events, tells the World of any change in focus or pause, and then steps it.
 * Leaving takes two stages: Quit runs the hooks while the scene still exists, and the destructor
 * then clears the World.
 */
#include "app/Application.h"

#include "core/prefs/SaveManager.h"
#include "engine/base/Memory.h"
#include "engine/base/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/services/LocalStoreClient.h"
#include "platform/storage/DataFolder.h"

namespace game {
namespace {

constexpr std::string_view kFirstScene = "StartUp";

}  // namespace

void ConfigurePlatform(const Options& options) {
    platform::Device::SetKind(options.phone ? platform::Device::Kind::Phone : platform::Device::Kind::Desktop);
    if (!options.dataDir.empty()) platform::DataFolder::Set(options.dataDir);
    const auto settings = Resources::Find("settings", ".json");
    if (!settings) throw ResourceError("cannot find the game's resources folder");
    platform::Settings::Load(*settings);
    // Comes after Load, so that the keys given on the command line win.
    if (!options.settings.empty()) platform::Settings::Override(options.settings);
    platform::LocalStoreClient::InstallIfConfigured();
}

Application::Application(Display& display) : _display(display) {
    Memory::HandBackLargeBlocks();
}

Application::~Application() {
    // Objects hold textures, so they go while the graphics are still there.
    World::Reset();
}

void Application::Start(std::string_view scene) {
    Scenes::Open(scene.empty() ? kFirstScene : scene);
}

void Application::FollowStoredWindowMode() {
    _followsStoredWindowMode = true;
    _display.SetFullScreen(SaveManager::IsFullscreen());
}

void Application::PollEvents() {
    _events.Poll();
    if (_focused != _events.HasFocus()) World::NotifyFocus(_focused = !_focused);
    // The bees must not walk on while the player is in another window.
    const bool away = !_focused || IsMinimised();
    // Sent only on a change: a window that is minimised and then restored without focus stays
    // paused, with no second notice.
    if (_paused != away) World::NotifyPause(_paused = away);
}

void Application::RunFrame(float seconds, const std::function<void()>& draw) {
    PollEvents();
    if (!IsMinimised()) World::Step(seconds, draw);
}

void Application::Quit() {
    // Alt+Enter changes the mode without the settings screen hearing of it.
    if (_followsStoredWindowMode) SaveManager::SetFullscreen(_display.IsFullScreen());
    // Comes after the window mode is stored, so that the hooks can save it with the rest.
    World::NotifyQuit();
}

Graphics& Application::GetGraphics() {
    _display.BeginDrawing();
    // Made on the first call, once BeginDrawing has run, and kept for later frames.
    if (!_graphics) _graphics = std::make_unique<Graphics>();
    return *_graphics;
}

}  // namespace game
