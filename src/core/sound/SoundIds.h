/// The sound effects' ids: their positions in the table "sounds". Reach them as `SoundManager::SOUND_...`.
#pragma once

#include <array>

namespace game {

// Holds the compile-time numbers by which callers name a sound effect; SoundManager inherits them,
// so its own methods use them unqualified. A number is an index into the parsed soundList and is
// not matched against the id cell of a row. A row that is inserted, removed or skipped by the
// parser therefore shifts the sounds after it, and the numbers here must follow. The arrays group
// ids of one family: two are stepped through by an index that stops at the last entry, and the
// third is picked from by a type number.
struct SoundIds {
    // Menus.
    static constexpr int SOUND_UI_NEXT2 = 21;
    static constexpr int SOUND_UI_NEXT1 = 22;
    static constexpr int SOUND_UI_BACK = 23;
    static constexpr int SOUND_UI_PLAY = 24;
    static constexpr int SOUND_UI_FILLING_SCORE = 29;
    static constexpr int SOUND_UI_MAIN_STAR1 = 48;
    static constexpr int SOUND_UI_MAIN_STAR2 = 49;
    static constexpr int SOUND_UI_MAIN_STAR3 = 50;
    static constexpr int SOUND_UI_STAR1 = 51;
    static constexpr int SOUND_UI_STAR2 = 52;
    static constexpr int SOUND_UI_STAR3 = 53;
    static constexpr int SOUND_UI_BACK2 = 55;
    static constexpr int SOUND_MENU_ZOOM = 57;
    static constexpr int SOUND_MENU_SWIPE = 59;
    static constexpr int SOUND_LOCKING = 62;
    static constexpr int SOUND_UI_MENU_INITIATE = 69;
    static constexpr int SOUND_UI_RETURN_PAGE = 70;
    static constexpr int SOUND_UI_ENTER_GAME = 71;

    // Levels.
    static constexpr int SOUND_NO_BLANC = 25;
    static constexpr int SOUND_GAME_WIN = 27;
    static constexpr int SOUND_GAME_OVER = 28;
    static constexpr int SOUND_ENEMY_DIE = 35;
    static constexpr int SOUND_BOOST_DODA_LOOP = 36;
    static constexpr int SOUND_BOOST_DODA_START = 37;
    static constexpr int SOUND_BOOST_VIDUZA_LOOP = 38;
    static constexpr int SOUND_BOOST_VIDUZA_START = 39;
    static constexpr int SOUND_GAME_TRAPBUTTON = 46;
    static constexpr int SOUND_GAME_PLAY_BUTTON = 56;
    static constexpr int SOUND_GAME_MIST_BUTTON = 60;
    static constexpr int SOUND_FREEZE = 63;
    static constexpr int SOUND_SHIELD_USED = 64;
    static constexpr int SOUND_SHIELD_COLLECTED = 65;
    static constexpr int SOUND_PATH_INITIATE = 66;
    static constexpr int SOUND_PATH_LOOP_1 = 67;
    static constexpr int SOUND_PATH_LOOP_2 = 68;
    static constexpr int SOUND_END_CRYSTAL_BREAK = 72;
    static constexpr int SOUND_END_CRYSTAL_TOUCHED = 73;

    // The Void.
    static constexpr int SOUND_VOID_ABILITY = 40;
    static constexpr int SOUND_VOID_CHARGE = 41;
    static constexpr int SOUND_VOID_DEFEAT = 42;
    static constexpr int SOUND_VOID_STATIC_HIT = 61;

    /// Two octaves of a pentatonic scale, lowest first.
    static constexpr std::array crystalBrushedSFXs{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // Indexed with at() by the type given to PlayCrystalCollectSFX: type 1 plays 43, and type 3
    // throws std::out_of_range. A new type needs its own entry here.
    static constexpr std::array crystalCollectSFXs{31, 43, 44};
    // With a single entry the index stays at 0 and each hit plays 45. The list must not be empty,
    // since PlayNextOf reads an entry before it looks at the size.
    static constexpr std::array enemyHitSFXs{45};
};

}  // namespace game
