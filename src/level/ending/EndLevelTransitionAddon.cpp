/*
 * Gathers the add-ons of the loaded scenes and turns their separate answers into one: whether an
 * ending will run, whether the fade may cover it, and whether it has taken over. A derived ending
 * leaves through PlayStory, which readies what comes after the story, fades the melody and brings
 * the story's scene in behind a white screen. What it prepares is kept by the managers it calls,
 * not here.
 */
#include "level/ending/EndLevelTransitionAddon.h"

#include "core/config/StagesManager.h"
#include "core/prefs/SaveManager.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "level/control/GameControl.h"
#include "level/flow/LevelSequence.h"
#include "level/flow/ScreenFade.h"

namespace game {
namespace {

constexpr float kMelodyVolume = 0.35f;
constexpr float kMelodyFadeShare = 0.9f;

}  // namespace

REGISTER_COMPONENT(EndLevelTransitionAddon, LevelSerializable);
REGISTER_COMPONENT(EndLevelAddon, LevelSerializable);

bool EndLevelTransitionAddon::HasTransitionAddons() {
    const bool any = std::ranges::any_of(World::FindAll<EndLevelTransitionAddon>(), &EndLevelTransitionAddon::WillRun);
    Log::Info("[ELTA] Will run end level transitions: {}", any ? "True" : "False");
    return any;
}

bool EndLevelTransitionAddon::IsFadeAllowed() {
    const bool all = std::ranges::all_of(World::FindAll<EndLevelTransitionAddon>(), &EndLevelTransitionAddon::CanFade);
    Log::Info("[ELTA] Can fade end level transitions: {}", all ? "True" : "False");
    return all;
}

bool EndLevelTransitionAddon::RunTransitionAddons() {
    // Stops at the first false: when the second of three add-ons returns false, the third is not
    // begun.
    return std::ranges::all_of(World::FindAll<EndLevelTransitionAddon>(), &EndLevelTransitionAddon::Begin);
}

void EndLevelTransitionAddon::PrepareReturnToMenu() {
    SaveManager::ClearLevelToLoadOverride();
    LevelSequence::DestroySequenceObject();
    if (StagesManager::Instance()) StagesManager::Instance()->GetObject()->DestroyNow();
    SaveManager::SetGotoLevelSelectionLevel(SaveManager::GetCurrentPlayingStage());
}

void EndLevelTransitionAddon::PlayStory(const std::string& storyLevel, float fadeDuration, float fadeDelay,
                                        bool returnToMenu) {
    if (!SaveManager::HasStoryPlayed(storyLevel)) SaveManager::SetHasNewStory();
    GameControl::Instance()->GenerateNextLevelSequence();
    // Comes after the next sequence is generated, because it destroys the sequence object.
    if (returnToMenu) PrepareReturnToMenu();
    try {
        // Has no delay, unlike the screen: with a fade of 1.8 and a delay of 2 seconds the melody
        // fades over 1.62 seconds, before the white begins.
        SoundManager::Instance()->FadeMelody(kMelodyFadeShare * fadeDuration, kMelodyVolume);
        ScreenFade::Instance()
            ->FadeToColour(
                Color::White(), [storyLevel] { Scenes::Load(storyLevel); }, fadeDuration)
            .SetDelay(fadeDelay);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        Log::Error("[PFBE] Could not start story scene");
    }
}

}  // namespace game
