/*
 * Shows one chosen stage with its score and awards, and starts or leaves it. One of the two
 * `PreTransitionStartCanvas` overloads must come first, since it reads the saved record and fills
 * the texts; `StartCanvas` then plays the awards from those values. `GameControl::PointsMode`
 * chooses between a score with trophies and a row of crystals. Play and close both work through a
 * screen fade and do their real work in its callback.
 */
#include "levelselect/swipe/SwipeSelectedStageScript.h"

#include "core/config/StagesManager.h"
#include "core/config/ThemesManager.h"
#include "core/constants/GeneralString.h"
#include "core/prefs/SaveManager.h"
#include "core/tools/ColourTools.h"
#include "core/tween/DelayedCalls.h"
#include "engine/render/effects/CameraEffects.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/control/GameControl.h"
#include "level/flow/LevelSequence.h"
#include "level/flow/ScreenFade.h"
#include "levelselect/MenuCamera.h"
#include "levelselect/map/ClickLevelSelect.h"
#include "levelselect/overlays/LevelSelectStageIndicatorCanvas.h"
#include "levelselect/scrolling/MenuLevelSelectController.h"
#include "levelselect/swipe/SwipeCanvasScript.h"
#include "ui/UiSound.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

using Self = SwipeSelectedStageScript;

// Used for each half of closing: the fade to black and the fade back to the map.
constexpr float kCloseFadeTime = 0.4f;

/// The first, second and third award each ring higher.
void Chime(int rank) {
    constexpr int kNotesApart = 5;
    // Ranks 0, 1 and 2 pick sounds 0, 5 and 10.
    PlayUiSound(SoundManager::crystalBrushedSFXs.at(rank * kNotesApart));
}

void SetTrophy(const Object* trophy, const SpritePtr& sprite) {
    trophy->Get<Image>()->SetSprite(sprite);
}

}  // namespace

REGISTER_COMPONENT(SwipeSelectedStageScript);

void Self::Describe(Fields<Self>& fields) {
    fields.Add("stageNameText", &Self::stageNameText)
        .Add("themeNameText", &Self::themeNameText)
        .Add("highScoreText", &Self::highScoreText)
        .Add("themeIconImage", &Self::themeIconImage)
        .Add("bronzeTrophyGO", &Self::bronzeTrophyGO)
        .Add("silverTrophyGO", &Self::silverTrophyGO)
        .Add("goldTrophyGO", &Self::goldTrophyGO)
        .Add("bronzeTrophySprite", &Self::bronzeTrophySprite)
        .Add("silverTrophySprite", &Self::silverTrophySprite)
        .Add("goldTrophySprite", &Self::goldTrophySprite)
        .Add("emptySmallTrophySprite", &Self::emptySmallTrophySprite)
        .Add("emptyMediumTrophySprite", &Self::emptyMediumTrophySprite)
        .Add("emptyLargeTrophySprite", &Self::emptyLargeTrophySprite)
        .Add("trophyFillImage", &Self::trophyFillImage)
        .Add("minFillXPos", &Self::minFillXPos)
        .Add("maxFillXPos", &Self::maxFillXPos)
        .Action("OnClickPlay", &Self::OnClickPlay)
        .Action("CloseCanvas", &Self::CloseCanvas);
}

void Self::OnCreate() {
    TakeMainCamera();
    // The camera may have no bloom, hence the test.
    if (auto* bloom = MenuCamera::Get().Get<BloomEffect>()) bloom->SetEnabled(false);
    const auto child = [this](const std::string& name) { return Ref(GetObject()->FindBelow(name)); };
    trophyBlackBar = child("TrophyBlackBar");
    trophyWhiteBar = child("TrophyWhiteBar");
    for (size_t i = 0; i < _stars.size(); ++i) {
        // The children are numbered from 1, so slot 0 holds "Crystal1" and "Decrystal1". Both sets
        // must exist under these names, because the result of the search is used unchecked.
        _stars[i] = child(fmt::format("Crystal{}", i + 1))->Get<Image>();
        _destars[i] = child(fmt::format("Decrystal{}", i + 1))->Get<Image>();
    }
}

// Prepares a stage of the regular list. Both numbers count from 1. The order matters: the record
// has to be read before `SetUpTrophies`, which works from the high score.
void Self::PreTransitionStartCanvas(int stageNumber, int themeNum, const std::string& playStoryLevel) {
    selectedStage = stageNumber;
    _prePlayStoryLevel = playStoryLevel;
    // Tells the page which theme to show again when the player swipes back.
    if (auto* page = Get<SwipeCanvasScript>()) page->SetNum(themeNum);

    const auto& stage = StagesManager::Instance()->masterStageList.at(stageNumber - 1);
    if (stage.levelSequence.empty()) {
        Log::Info("Level Sequence of Stage {} is empty!", stageNumber);
    } else {
        // The record of the last level in the sequence stands for the whole stage.
        ReadRecord(stage.levelSequence.back()._levelName);
    }
    HideUnusedDisplay();

    const auto& theme = ThemesManager::Instance()->masterThemeList.at(themeNum - 1);
    stageNameText->SetText(fmt::format("Stage {}", stageNumber));
    themeNameText->SetText(theme.themeName);
    themeIconImage->SetSprite(theme.themeIcon);
    SetUpTrophies(stage.twoStarPts, stage.threeStarPts);
}

// Prepares a single level given by name, outside the stage list. The stored name later makes
// `OnClickPlay` skip the stage sequence and load this level instead. It has no theme, so that text
// is emptied and the icon hidden.
void Self::PreTransitionStartCanvas(const std::string& levelTitle, const std::string& levelName,
                                    const std::string& playStoryLevel) {
    selectedStage = 1;
    _adHocLevelString = levelName;
    _prePlayStoryLevel = playStoryLevel;
    ReadRecord(levelName);
    stageNameText->SetText(levelTitle);
    themeNameText->SetText("");
    themeIconImage->SetEnabled(false);
    HideUnusedDisplay();
}

void Self::ReadRecord(const std::string& levelName) {
    // The stage list names files, and progress is stored without their extension.
    const std::string level = levelName.substr(0, levelName.rfind(".json"));
    _highScore = SaveManager::GetHighscoreByLevel(level);
    noOfStars = SaveManager::GetLevelStars(level);
    highScoreText->SetText(std::to_string(_highScore));
}

// Points mode hides the crystals by alpha and keeps the score and trophies; the other mode
// switches those objects off and leaves the crystals to `ShowCrystals`.
void Self::HideUnusedDisplay() {
    if (GameControl::PointsMode) {
        for (const auto& crystals : {_stars, _destars}) {
            for (Image* crystal : crystals) crystal->SetAlpha(0.f);
        }
        return;
    }
    highScoreText->GetObject()->SetActive(false);
    for (Object* part : {bronzeTrophyGO, silverTrophyGO, goldTrophyGO, trophyBlackBar, trophyWhiteBar})
        part->SetActive(false);
}

// Turns points into fractions of the three-star score, which is the full bar. With a high score of
// 600 and limits of 500 and 1000, the player stands at 0.6 and silver at 0.5.
void Self::SetUpTrophies(int twoStarPts, int threeStarPts) {
    // At least 1, so a stage with no three-star limit doesn't divide by zero.
    const auto full = static_cast<float>(std::max(threeStarPts, 1));
    fractionPoint = static_cast<float>(_highScore) / full;
    fractionSilverPoint = static_cast<float>(twoStarPts) / full;

    RectTransform* silver = RectTransform::Of(silverTrophyGO);
    // Puts the silver trophy where the bar will be when it is earned. With ends at -200 and 200, a
    // fraction of 0.5 gives 0.
    silver->SetAnchoredPosition({Lerp(minFillXPos, maxFillXPos, fractionSilverPoint), silver->AnchoredPosition().y});
    silverTrophyGO->Child(0)->Get<Text>()->SetText(std::to_string(twoStarPts));
    goldTrophyGO->Child(0)->Get<Text>()->SetText(std::to_string(threeStarPts));

    // Any score but zero earns bronze at once. Silver and gold begin empty even if already earned,
    // because `StartCanvas` fills them as the bar reaches them.
    SetTrophy(bronzeTrophyGO, _highScore != 0 ? bronzeTrophySprite : emptySmallTrophySprite);
    SetTrophy(silverTrophyGO, emptyMediumTrophySprite);
    SetTrophy(goldTrophyGO, emptyLargeTrophySprite);
    if (_highScore != 0 && GameControl::PointsMode) Chime(0);
}

// Queues the whole show on one sequence. At 0.6 with silver at 0.5, the bar waits half a second,
// fills to 0.5, awards silver and goes on to 0.6; gold needs 1 or more.
void Self::StartCanvas() {
    trophyFillImage->FillAmount = 0.f;
    _selectStageSequence = Tweens::Sequence(this).AppendInterval(0.5f);
    if (fractionPoint >= fractionSilverPoint) {
        AppendFill(fractionSilverPoint);
        AppendAward(silverTrophyGO, silverTrophySprite, 1);
    }
    // A score above the three-star limit gives a fraction over 1, which the bar can't show.
    AppendFill(std::min(fractionPoint, 1.f));
    if (fractionPoint >= 1.f) AppendAward(goldTrophyGO, goldTrophySprite, 2);
    if (!GameControl::PointsMode) ShowCrystals();
}

// Each stretch takes one second, whatever its length.
void Self::AppendFill(float to) {
    _selectStageSequence.Append(
        Tweens::To(trophyFillImage, trophyFillImage->FillAmount, to, 1.f).SetEase(Ease::Linear));
}

// The picture and the sound change in a callback, so they wait for the fill queued before them;
// the punch follows.
void Self::AppendAward(Object* trophy, const SpritePtr& sprite, int rank) {
    _selectStageSequence
        .AppendCallback(trophy,
                        [=] {
                            SetTrophy(trophy, sprite);
                            if (GameControl::PointsMode) Chime(rank);
                        })
        .Append(Tweens::PunchScale(trophy->GetTransform(), {0.2f, 0.2f, 0.f}, 0.5f, {.vibrato = 3}));
}

// Drops the earned crystals in one after another. With two stars, the first starts to land after 1
// second and the second after 1.5, and the third stays invisible.
void Self::ShowCrystals() {
    for (int i = 0; i < std::ssize(_stars); ++i) {
        Image* crystal = _stars[i];
        crystal->SetAlpha(0.f);
        if (i >= noOfStars) continue;
        // Kept before the size is doubled, as it is the size that the landing tween returns to.
        const Vec3 scale = crystal->GetTransform()->LocalScale();
        crystal->GetTransform()->SetLocalScale(scale * 2.f);
        const auto land = [=] {
            Tweens::Scale(crystal->GetTransform(), scale, 0.5f);
            Tweens::Fade(crystal, 1.f, 0.5f);
            Chime(i);
        };
        // The delayed call is tied to the crystal and not to this script.
        TweenUtilities::RunAfterDelay(crystal, land, 1.f + 0.5f * static_cast<float>(i));
    }
}

// Marks the story before the level for viewing, unless there is none or it has been played.
// Returns whether it did.
bool Self::SetPlayStoryIfAvailable() const {
    if (_prePlayStoryLevel.empty() || SaveManager::HasStoryPlayed(_prePlayStoryLevel)) return false;
    SaveManager::SetViewingStory(_prePlayStoryLevel);
    return true;
}

// Latched, so a second press can't generate another sequence or start another fade. The latch also
// disables `CloseCanvas`.
void Self::OnClickPlay() {
    if (std::exchange(_alreadyPlaying, true)) return;
    PlayUiSound(SoundManager::SOUND_UI_PLAY);
    SetPlayStoryIfAvailable();
    // A level given by name is loaded through the override below and needs no stage sequence.
    if (_adHocLevelString.empty()) LevelSequence::GenerateSequenceObject(selectedStage);
    // Copies the stage and level, so the callback doesn't read this canvas when the fade is done.
    const auto load = [stage = selectedStage, level = _adHocLevelString] {
        SaveManager::SetCurrentPlayingStage(stage);
        // A regular stage clears the override, so that a level named earlier is not loaded in its
        // place.
        level.empty() ? SaveManager::ClearLevelToLoadOverride() : SaveManager::SetLevelToLoadOverride(level);
        Scenes::Load(GeneralString::LoadingScene);
    };
    ScreenFade::Instance()->FadeToColour(Color::White(), load, 1.5f, /*fadeSound=*/true);
}

void Self::CloseCanvas() {
    // Once play is pressed, a second fade would compete with the one that loads the level.
    if (_alreadyPlaying) return;
    // Captures nothing, since it closes this very canvas. The map is made ready again while the
    // screen is black.
    const auto backToMap = [] {
        ClickLevelSelect::SetEnteringLevelMenu(false);
        MenuLevelSelectController::Enable(true);
        // The indicator may not exist in this menu.
        if (auto indicator = LevelSelectStageIndicatorCanvas::Instance()) indicator->GetObject()->SetActive(true);
        ScreenFade::Instance()->FadeToClear({}, kCloseFadeTime, /*fadeSound=*/true);
        UIDisplayScript::Instance()->Close(CanvasPrefabString::SWIPESELECTEDSTAGE);
        UIDisplayScript::Instance()->OpenLevelSelectCanvas();
    };
    ScreenFade::Instance()->FadeToBlack(backToMap, kCloseFadeTime, /*fadeSound=*/true);
}

}  // namespace game
