/// The preferences of every platform but phones: three typed lists, kept in the enciphered save file.
/// The file is read on first use. One name may hold an int, a float and a string at once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::PemberPrefs {

/// Reads the file, unless that has been done. A damaged file is kept beside the save, and its readable entries load.
void Load();
void ReLoad();
/// Forgets what is in memory; the next use reads the file again.
void Unload();

/// A store that was never loaded never writes.
void Save();
/// Runs at the end of every frame. Writes if anything has changed since the last attempt, so a full disk is not tried
/// again every frame.
void SaveIfChanged();

int GetInt(std::string_view name, int defaultValue);
float GetFloat(std::string_view name, float defaultValue);
std::string GetString(std::string_view name, std::string_view defaultValue);

void SetInt(std::string_view name, int val);
void SetFloat(std::string_view name, float val);
void SetString(std::string_view name, std::string_view val);

/// Whether the name has an entry of any type.
bool HasEntry(std::string_view name);
/// Whether there is any entry at all.
bool HasEntry();

void Delete(std::string_view name);
void Delete();

const std::vector<int>& GetInts();
const std::vector<float>& GetFloats();
const std::vector<std::string>& GetStrings();
const std::vector<std::string>& GetIntNames();
const std::vector<std::string>& GetFloatNames();
const std::vector<std::string>& GetStringNames();

std::string GetSaveName();
std::filesystem::path GetSavePath();
std::string GetPassword();
/// Takes the file name and password from PemberSaver, and the folder from SaveManager.
void UpdateSaveSettings();

/// One line of the file.
std::string Crypt(std::string_view message);
std::optional<std::string> Decrypt(std::string_view cipher);

/// A value line as a number; none when it is not one.
std::optional<int> MakeInt(std::string_view v);
std::optional<float> MakeFloat(std::string_view v);

}  // namespace game::PemberPrefs
