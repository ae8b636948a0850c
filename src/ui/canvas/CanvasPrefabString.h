/// The keys of the screens. A key names the template under "Prefabs/UI/", and the object opened from it.
#pragma once

namespace game::CanvasPrefabString {

// These strings are matched by exact text, first against the scene's UIList, then as part of a
// template path, and later against the names of open objects. Changing a value therefore means
// renaming its template too, while changing a constant's name affects code alone.
inline constexpr char ENDSTAGECANVAS[] = "EndStageCanvas";
inline constexpr char SETTINGSCANVAS[] = "SettingsCanvas";
inline constexpr char GAMEOVERCANVAS[] = "GameOverCanvas";
// Has a wide variant, WIDESCREENPLAYINGCANVAS. At most one of the pair is opened by
// OpenPlayingCanvas.
inline constexpr char PLAYINGCANVAS[] = "PlayingCanvas";
inline constexpr char MAINMENUCANVAS[] = "MainMenuCanvas";
inline constexpr char SWIPESELECTEDSTAGE[] = "SwipeSelectedStageCanvas";
inline constexpr char MAINMENUSETTINGS[] = "MainMenuSettingsCanvas";
inline constexpr char CREDITSCANVAS[] = "CreditsCanvas";
// The screen behind UIElements::ENDLEVEL, and the one that SetAvailabilty can open and close.
inline constexpr char NEWENDLEVELCANVAS[] = "NewEndLevelCanvas";
inline constexpr char ENDFADERCANVAS[] = "EndFaderCanvas";
inline constexpr char SWIPETHEMECANVAS[] = "SwipeThemeCanvas";
inline constexpr char SWIPESTAGECANVAS[] = "SwipeStageCanvas";
inline constexpr char STORYCANVAS[] = "StoryCanvas";
// Pairs with WIDESCREENLEVELSELECTCANVAS in the same way.
inline constexpr char WALKINGLEVELSELECTCANVAS[] = "WalkingLevelSelectCanvas";
inline constexpr char CHAPTERCANVAS[] = "ChapterCanvas";
inline constexpr char EFFICIENCYCRYSTALCANVAS[] = "EfficiencyCrystalCanvas";
inline constexpr char WHITEVIGCANVAS[] = "WhiteVigCanvas";
inline constexpr char STORYSELECTCANVAS[] = "StorySelectCanvas";
inline constexpr char STAGEINDICATORCANVAS[] = "StageIndicatorCanvas";
inline constexpr char LANGUAGECANVAS[] = "LanguageCanvas";
inline constexpr char PCSETTINGSCANVAS[] = "PcSettingsCanvas";
inline constexpr char ENDSTORYCANVAS[] = "EndStoryCanvas";
inline constexpr char TUTORIALCANVAS[] = "TutorialCanvas";
inline constexpr char WIDESCREENPLAYINGCANVAS[] = "WidescreenPlayingCanvas";
inline constexpr char WIDESCREENLEVELSELECTCANVAS[] = "WidescreenLevelSelectCanvas";
// The value has no "Canvas" at its end, so the template path is "Prefabs/UI/WidescreenSettings".
inline constexpr char WIDESCREENSETTINGS[] = "WidescreenSettings";
inline constexpr char WIDESCREENLEVELSELECTSETTINGSCANVAS[] = "WidescreenLevelSelectSettingsCanvas";
inline constexpr char EXITMENUCANVAS[] = "ExitMenuCanvas";

}  // namespace game::CanvasPrefabString
