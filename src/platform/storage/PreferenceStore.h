/// The platform's key-value preferences, kept in the data folder. A key holds one value, of one type.
#pragma once

#include <string>
#include <string_view>

namespace platform::PreferenceStore {

bool HasKey(std::string_view key);

/// The fallback answers for a key that is absent or holds another type.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.f);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the store if storage lacks any of its changes. The end of each frame sees to that too.
void Save();

/// Forgets what is in memory; the next use reads storage again.
void Unload();

}  // namespace platform::PreferenceStore
