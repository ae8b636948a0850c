/// The game's fixed counts, shared names and small enumerations.
#pragma once

namespace game::Constants {

/// Normal levels in a chapter.
inline constexpr int LEVELS_PER_STAGE = 10;
/// Normal chapters; the secret levels form one more.
inline constexpr int CHAPTER_COUNT = 4;

/// The object that holds the level selection's horizontal chapter menu.
inline constexpr char CHAPTER_SWIPER[] = "ChapterSwipe";

inline constexpr char FREEZE_FIRST_USE_DIALOG_ID[] = "D_freeze_enemy_3";
/// Followed by 1 or 2.
inline constexpr char FREEZE_DIALOG_ID_BASE[] = "D_freeze_enemy_";
inline constexpr char SHIELD_DIALOG_ID[] = "D_shield_up";

/// Each value equals that language's id. `None` stands for the current language.
enum class Language {
    None = -1,
    English,
    French,
    German,
    Spanish,
    Portugese,
    Italian,
    Russian,
    Arabic,
    Turkish,
    Chinese,
    Japanese,
    Indonesian,
    Korean,
    ChineseTraditional,
};

/// Which pictures the button prompts show.
enum class PromptsTypes { KEYBOARD, CONTROLLER_XBOX, CONTROLLER_PS };

}  // namespace game::Constants
