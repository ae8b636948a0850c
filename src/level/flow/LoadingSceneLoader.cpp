/*
 * Runs a loading scene from its start: it clears leftovers of the last run in the initial scene,
 * settles what to load, and loads it either beside this scene or in its place. A waiting story
 * takes precedence over the level set in the scene's fields. Loading begins at once unless
 * _waitBeforeLoading leaves the call of BeginLoading to something else. UpdateProgress and
 * UnloadLoader only animate the screen and start no load.
 */
#include "level/flow/LoadingSceneLoader.h"

#include "core/constants/GeneralString.h"
#include "core/prefs/SaveManager.h"
#include "core/strings/FontCacher.h"
#include "core/strings/StringManager.h"
#include "core/tools/GeneralTools.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/window/Screen.h"
#include "level/flow/LevelSequence.h"
#include "platform/Device.h"

namespace game {
namespace {

constexpr int kPhoneFrameRate = 60;
constexpr float kMarkTurnRate = -120.f;  ///< Degrees a second.
constexpr float kFadeDuration = 0.5f;

}  // namespace

REGISTER_COMPONENT(LoadingSceneLoader);

void QmCheck::CheckVersion() {
    if (!platform::Device::IsDesktop()) Log::Info("QmCheckV:0.8_i");
}

void LoadingSceneLoader::Describe(Fields<LoadingSceneLoader>& fields) {
    fields.Add("_levelToLoad", &LoadingSceneLoader::_levelToLoad)
        .Add("_isAdditive", &LoadingSceneLoader::_isAdditive)
        .Add("_showProgress", &LoadingSceneLoader::_showProgress)
        .Add("_waitBeforeLoading", &LoadingSceneLoader::_waitBeforeLoading)
        .Add("_progressTextField", &LoadingSceneLoader::_progressTextField)
        .Add("_tipsTextField", &LoadingSceneLoader::_tipsTextField)
        .Add("_diamond1", &LoadingSceneLoader::_diamond1)
        .Add("_diamond2", &LoadingSceneLoader::_diamond2)
        .Add("_vignette", &LoadingSceneLoader::_vignette)
        .Add("_background", &LoadingSceneLoader::_background)
        .Action("BeginLoading", &LoadingSceneLoader::BeginLoading)
        .Action("CacheFonts", &LoadingSceneLoader::CacheFonts);
}

void LoadingSceneLoader::OnStart() {
    if (platform::Device::IsPhone()) Screen::SetTargetFrameRate(kPhoneFrameRate);
    if (_diamond2) _diamond2->SetAlpha(0.f);
    RunInitialStage();
    UpdateControllerScheme();
    SetStoryLevelIfAvailable();
    // This comes last because BeginLoading reads _levelToLoad and _isAdditive, which
    // SetStoryLevelIfAvailable may just have changed.
    if (!_waitBeforeLoading) BeginLoading();
}

void LoadingSceneLoader::RunInitialStage() {
    // Loading scenes later in the run leave here, so the saved level choices survive until they
    // are used.
    if (Scenes::Active()->Name() != GeneralString::InitialLoadingScene) return;
    SaveManager::ClearGotoLevelSelectionLevel();
    SaveManager::ClearLevelToLoadOverride();
    QmCheck::CheckVersion();
}

void LoadingSceneLoader::UpdateControllerScheme() {
    // Before any device has been used, the stored style of prompts stays as it is.
    if (Input::LastDevice() != InputDevice::None) {
        GeneralTools::HandleControllerPress(SaveManager::GetButtonPromptsType());
    }
}

void LoadingSceneLoader::SetStoryLevelIfAvailable() {
    // The name is copied before the saved one is cleared, as it is still needed below. Clearing it
    // at once means that a story is tried only once, even when its scene does not exist.
    const std::string story = SaveManager::GetViewingStory();
    if (story.empty()) return;
    SaveManager::ClearViewingStory();
    _isAdditive = false;
    _levelToLoad = story;
    if (Scenes::Exists(story)) return;
    Log::Warning("[LL] Could not load the story \"{}\", returning to the menu", story);
    // The sequence outlives scene loads, so without this the menu would still have a prepared
    // stage, and GenerateSequenceObject would refuse to make the next one.
    LevelSequence::DestroySequenceObject();
    _levelToLoad = GeneralString::LevelSelection;
}

void LoadingSceneLoader::BeginLoading() {
    StartRoutine(_isAdditive ? LoadBeside() : LoadInstead());
}

Routine LoadingSceneLoader::LoadBeside() {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(_levelToLoad, LoadMode::Additive);
    while (!load->done) co_await NextFrame();
    // The active scene changes only when the load is done; until then the loading scene stays the
    // active one.
    Scenes::SetActive(Scenes::Find(_levelToLoad));
}

Routine LoadingSceneLoader::LoadInstead() {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(_levelToLoad);
    while (!load->done) {
        if (_showProgress && _progressTextField) {
            // The cast cuts off the fraction, so a progress of 0.479 shows as 47%.
            _progressTextField->SetText(fmt::format("{}%", static_cast<int>(load->progress * 100.f)));
        }
        // The load is looked at about once a second, so the number shown can lag behind by that
        // much.
        co_await Seconds(1.f);
        co_await NextFrame();
    }
}

void LoadingSceneLoader::UpdateProgress(float /*progress*/) {
    // Scaling by the frame time keeps the speed the same at any frame rate: a full turn takes
    // three seconds, or 2 degrees a frame at 60 frames a second.
    if (_diamond1) _diamond1->GetTransform()->Rotate(kMarkTurnRate * Time::Delta());
}

void LoadingSceneLoader::UnloadLoader(TweenCallback callback) {
    Tweens::Sequence(this)
        .AppendInterval(kFadeDuration)
        .Join(Tweens::Fade(_diamond1, 0.f, kFadeDuration))
        .Join(Tweens::Fade(_tipsTextField, 0.f, kFadeDuration))
        .OnComplete(std::move(callback));
}

void LoadingSceneLoader::CacheFonts() {
    // All eight sizes are queued before the caching starts.
    for (const int size : {12, 15, 22, 37, 50, 72, 252, 300})
        FontCacher::AddFontForCaching({StringManager::Instance()->GetFont(StringManager::FontType::UI), size});
    FontCacher::BeginFontCaching();
}

}  // namespace game
