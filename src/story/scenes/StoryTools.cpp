/*
 * Ends a story and picks the scene that comes next. PerformEndStory raises HasStoryEnded, then
 * opens the end menu if the story is only being viewed. Otherwise it marks the story as played and
 * goes to EnterLevel at once, through a white fade, or hands over to the listeners in
 * _onEndOverride. FadeBlackToLevel and EnterLevel are also offered as actions, and called that way
 * they do not pass the HasStoryEnded check.
 */
#include "story/scenes/StoryTools.h"

#include "core/config/StagesManager.h"
#include "core/constants/GeneralString.h"
#include "core/prefs/SaveManager.h"
#include "core/sound/SoundManager.h"
#include "core/strings/StringManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "level/flow/ScreenFade.h"
#include "level/music/HuemendBGM.h"
#include "story/scenes/EndStoryCanvasScript.h"

namespace game {
namespace {

constexpr float kScreenFadeDuration = 2.f;
constexpr float kMusicFadeDuration = 1.5f;
constexpr float kFadedMusicVolume = 0.35f;
constexpr int kNoLevelToFocus = -2;

std::string_view SceneAfterStory() {
    // The order matters: a stage in progress or an override level wins over a request to return to
    // the level selection.
    if (StagesManager::Instance() || !SaveManager::GetLevelToLoadOverride().empty()) return GeneralString::LoadingScene;
    // A stored -1 already leads to the level selection, while -2 falls through to the initial
    // loading scene.
    if (SaveManager::GetGotoLevelSelectionLevel() > kNoLevelToFocus) {
        Log::Info("[ST] Forced to go back to menu by level preceding story");
        return GeneralString::LevelSelection;
    }
    Log::Info("[ST] No more levels found, going back to menu");
    return GeneralString::InitialLoadingScene;
}

}  // namespace

REGISTER_COMPONENT(StoryTools);

void StoryTools::Describe(Fields<StoryTools>& fields) {
    fields.Add("_onEndOverride", &StoryTools::_onEndOverride)
        .Action("AnimatorEndStory", &StoryTools::AnimatorEndStory)
        .Action("StartPauseMenu", &StoryTools::StartPauseMenu)
        .Action("SetStoryAsPlayed", &StoryTools::SetStoryAsPlayed)
        .Action("FadeBlackToLevel", &StoryTools::FadeBlackToLevel)
        .Action("EnterLevel", &StoryTools::EnterLevel)
        .Action("EnterStory", &StoryTools::EnterStory);
}

std::string StoryTools::GetLevelTitle(std::string_view levelName) {
    // For "2-7" the id is first "Title2-7" and then "Title2_7".
    std::string id = fmt::format("Title{}", levelName);
    std::ranges::replace(id, '-', '_');
    const auto strings = StringManager::Instance();
    return strings ? strings->GetString(id) : std::string();
}

void StoryTools::OnCreate() {
    if (Instance() != this) return GetObject()->Destroy();
    // Kept in a member and cleared from the save at once, so that the request holds for this scene
    // and not for the next story.
    _isViewingStoryOnly = SaveManager::IsViewingStoryWithoutLevel();
    if (_isViewingStoryOnly) SaveManager::ClearViewingStoryWithoutLevel();
}

void StoryTools::OnStart() {
    if (auto* music = World::Find<HuemendBGM>()) music->BeginPlay();
}

void StoryTools::StartPauseMenu() {
    // Refused after the end, so that a pause cannot open over the end menu or the closing fade.
    if (!HasStoryEnded) EndStoryCanvasScript::StartCanvas(_isViewingStoryOnly, false);
}

void StoryTools::SetStoryAsPlayed() {
    SaveManager::SetStoryPlayed(Scenes::Active()->Name());
}

void StoryTools::AnimatorEndStory() {
    const Object* stage = World::FindByName("StoryAnimator");
    // When the story is only being viewed, the scene stays up behind the end menu, so the
    // animation is stopped there.
    if (_isViewingStoryOnly && stage) stage->Get<Animator>()->SetSpeed(0.f);
    PerformEndStory(false);
}

void StoryTools::PerformEndStory(bool immediate) {
    // Sets the flag and tests its old value in one step: the first call gets false and goes on, a
    // later one gets true and returns.
    if (std::exchange(HasStoryEnded, true)) return;
    Log::Warning("[StoryTools] _isViewingStoryOnly={}", _isViewingStoryOnly ? "True" : "False");
    if (_isViewingStoryOnly) return EndStoryCanvasScript::StartCanvas(true, true);

    SetStoryAsPlayed();
    if (immediate) return EnterLevel();
    if (_onEndOverride.empty()) return FadeOutStory(Color::White(), [self = Ref(this)] { self->EnterLevel(); });
    // Nothing after the listeners fades or loads, so one of them has to lead on to the next scene.
    for (const Binding& listener : _onEndOverride) listener();
}

void StoryTools::FadeBlackToLevel() {
    FadeOutStory(Color::Black(), [self = Ref(this)] { self->EnterLevel(); });
}

void StoryTools::FadeOutStory(Color colour, std::function<void()> callback) {
    // Being unscaled, the fade also keeps its two seconds when the player is hurrying the story at
    // four times the speed.
    ScreenFade::Instance()->FadeToColour(colour, std::move(callback), kScreenFadeDuration).SetUnscaled();
    SoundManager::Instance()->FadeMelody(kMusicFadeDuration, kFadedMusicVolume);
}

void StoryTools::EnterLevel() {
    if (_isViewingStoryOnly)
        Log::Warning("[StoryTools] EnterLevel called even though the player is only viewing story!");
    if (SoundManager::Exists()) SoundManager::Instance()->DeInitStage();
    Scenes::Load(SceneAfterStory());
}

void StoryTools::EnterStory(const std::string& scene) {
    Scenes::Load(scene);
}

}  // namespace game
