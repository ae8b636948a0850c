/// The last of the swipe pages: a stage's name, what has been earned in it, and Play.
#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "ui/canvas/CanvasBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// Shows trophies and a score bar in points mode, and otherwise crystals.
class SwipeSelectedStageScript : public CanvasBase {
public:
    static void Describe(Fields<SwipeSelectedStageScript>& fields);

    /// Fills the page in, for a stage of the stage list or for a single level outside it.
    void PreTransitionStartCanvas(int stageNumber, int themeNum, const std::string& playStoryLevel);
    void PreTransitionStartCanvas(const std::string& levelTitle, const std::string& levelName,
                                  const std::string& playStoryLevel);
    /// Plays the score bar, or the crystals.
    void StartCanvas();
    void ShowCrystals();

    void OnClickPlay();
    void CloseCanvas();
    bool SetPlayStoryIfAvailable() const;
    bool IsOtherInputAllowed() const override { return true; }

private:
    void OnCreate() override;
    void ReadRecord(const std::string& levelName);
    void HideUnusedDisplay();
    void SetUpTrophies(int twoStarPts, int threeStarPts);
    void AppendFill(float to);
    void AppendAward(Object* trophy, const SpritePtr& sprite, int rank);

    Ref<Text> stageNameText, themeNameText, highScoreText;
    Ref<Image> themeIconImage;
    /// Each has an image, and a text as its first child.
    Ref<Object> bronzeTrophyGO, silverTrophyGO, goldTrophyGO;
    SpritePtr bronzeTrophySprite, silverTrophySprite, goldTrophySprite;
    SpritePtr emptySmallTrophySprite, emptyMediumTrophySprite, emptyLargeTrophySprite;
    Ref<Image> trophyFillImage;
    float minFillXPos = -359.f, maxFillXPos = 376.2f;  ///< The score bar's ends.

    Ref<Object> trophyBlackBar, trophyWhiteBar;
    std::array<Ref<Image>, 3> _stars, _destars;
    int _highScore = 0;
    int noOfStars = 0;
    int selectedStage = 1;
    float fractionPoint = 0.f;        ///< The high score over the points for three stars.
    float fractionSilverPoint = 0.f;  ///< The points for two stars over those for three.
    std::string _adHocLevelString;    ///< Played in place of the stage's own levels.
    std::string _prePlayStoryLevel;
    bool _alreadyPlaying = false;
    Sequence _selectStageSequence;
};

}  // namespace game
