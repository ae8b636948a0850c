/// The ids of the languages, as stored in the preferences and as the string table orders its columns.
#pragma once

namespace game::Language {

inline constexpr int ENGLISH = 0;
inline constexpr int FRENCH = 1;
inline constexpr int GERMAN = 2;
inline constexpr int SPANISH = 3;
inline constexpr int PORTUGESE = 4;
inline constexpr int ITALIAN = 5;
inline constexpr int RUSSIAN = 6;
inline constexpr int ARABIC = 7;  ///< The one language written from right to left.
inline constexpr int TURKISH = 8;
inline constexpr int CHINESE = 9;
inline constexpr int JAPANESE = 10;
inline constexpr int INDONESIAN = 11;
inline constexpr int KOREAN = 12;
inline constexpr int CHINESE_TRADITIONAL = 13;
inline constexpr int TOTAL = 14;

}  // namespace game::Language
