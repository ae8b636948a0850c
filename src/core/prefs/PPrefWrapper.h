/// Typed preferences by key: the platform's store on phones, the enciphered save file everywhere else.
/// A change reaches storage by the end of the frame that made it.
#pragma once

#include <string>
#include <string_view>

namespace game::PPrefWrapper {

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int defaultVal = 0);
float GetFloat(std::string_view key, float defaultVal = 0.f);
std::string GetString(std::string_view key, std::string_view defaultVal = "");

void SetInt(std::string_view key, int val);
void SetFloat(std::string_view key, float val);
void SetString(std::string_view key, std::string_view val);

void DeleteKey(std::string_view key);
/// Erases everything and saves at once.
void DeleteAll();
void Save();

/// True where the platform's own store is used.
bool ShouldUseDefaultPlayerPrefs();

}  // namespace game::PPrefWrapper
