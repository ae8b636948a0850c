/// The keys of the preferences. "Presence" means that the key's existence is the information.
#pragma once

namespace game::PlayerPrefString {

// Progress.
inline constexpr char CURRENTSTAGE[] = "CURRENTSTAGE";  ///< The highest unlocked stage.
inline constexpr char CURRPLAYINGSTAGE[] = "CURRENTPLAYINGSTAGE";
inline constexpr char NEWSTAGEUNLOCKED[] = "NEWSTAGEUNLOCKED";
inline constexpr char NEWUNLOCKEDLEVEL[] = "NEWUNLOCKEDLEVEL";  ///< Stage numbers, separated by spaces.
inline constexpr char TOTALGAMETIME[] = "TOTALGAMETIME";        ///< Seconds.
inline constexpr char DYINGTIMES[] = "DYINGTIMES";

// These follow a level's name: "1-1STARS".
inline constexpr char HIGHSCORE[] = "HIGHSCORE";
inline constexpr char STARS[] = "STARS";  ///< Presence: the level is complete.
inline constexpr char HASPLAYEDLEVEL[] = "HASPLAYEDLEVEL";

// These are followed by a number: "SECRETUNLOCKED_2".
inline constexpr char SECRETUNLOCKED[] = "SECRETUNLOCKED_";
inline constexpr char SECRETUNLOCKEDSHOWCASE[] = "SECRETUNLOCKEDSHOWCASE_";
inline constexpr char WORLDSECRETUNLOCKED[] = "WORLDSECRETUNLOCKED_";
inline constexpr char CRYSTALEXPLODED[] = "CRYSTALEXPLODED";
inline constexpr char HASTRANSITIONEDCHAPTER[] = "HASTRANSITIONEDCHAPTER";  ///< 1 pending, 2 shown.

// Stories and tutorials.
inline constexpr char STORYCOMPLETE[] = "STORYCOMPLETE";  ///< Followed by "_" and the scene's name. Presence.
inline constexpr char HASNEWSTORY[] = "HASNEWSTORY";
inline constexpr char FIRSTRUN[] = "FIRSTRUN";
inline constexpr char YELLOWMENUINTRO[] = "YELLOWMENUINTRO";
inline constexpr char FIRSTFREEZEPICKUP[] = "FIRSTFREEZEPICKUP";

// Messages from one scene to the next.
inline constexpr char LEVELTOLOAD[] = "LevelToLoad";
inline constexpr char LEVELSELECTION[] = "LEVELSELECTION";
inline constexpr char STORYSELECTION[] = "STORYSELECTION";
inline constexpr char STORYVIEW[] = "STORYVIEW";
inline constexpr char STORYNOLEVEL[] = "STORYNOLEVEL";  ///< Presence: the story was opened from a menu.
inline constexpr char TRANSITIONINGLEVEL[] = "TRANSITIONINGLEVEL";
inline constexpr char LASTFADECOLOUR[] = "LASTFADECOLOUR";

// What a restarted level starts with.
inline constexpr char RESTARTLEVEL[] = "RESTARTLEVEL";  ///< Presence: a restart is under way.
inline constexpr char RESTARTBLANC[] = "RESTARTBLANC";
inline constexpr char INSUREAMT[] = "INSUREAMT";
inline constexpr char INTEREST[] = "INTEREST";
inline constexpr char INTERESTCNT[] = "INTERESTCNT";

// Settings.
inline constexpr char MUSICVOL[] = "MUSICVOL";  ///< 0 or 1; absent means on.
inline constexpr char SOUNDVOL[] = "SOUNDVOL";  ///< Likewise.
inline constexpr char LANGUAGE[] = "LANGUAGE";
inline constexpr char BUTTONPROMPTSTYPE[] = "BUTTONPROMPTSTYPE";
inline constexpr char FULLSCREEN[] = "FULLSCREEN";
inline constexpr char HARDMODE[] = "HARDMODE";
inline constexpr char LEVELLOADDEBUG[] = "LEVELLOADDEBUG";  ///< Presence: level loading is logged in detail.

// Reserved.
inline constexpr char RESTARTREDBRO[] = "RESTARTREDBRO";
inline constexpr char RESTARTBLUEBRO[] = "RESTARTBLUEBRO";
inline constexpr char NUMBRO[] = "NUMBRO";
inline constexpr char PLAYER[] = "PLAYER";

}  // namespace game::PlayerPrefString
