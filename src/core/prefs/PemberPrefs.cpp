/*
 * Keeps the preferences in memory as three typed lists and mirrors them to one file. Look-ups and
 * changes go through Lists or Load, so the first of them reads the file. A change only sets a
 * mark, and the task at the end of the frame then writes the whole file. The state is shared by
 * the entire namespace, and Unload resets it.
 */
#include "core/prefs/PemberPrefs.h"

#include "core/prefs/PemberSaver.h"
#include "core/prefs/SaveFileFormat.h"
#include "core/prefs/SaveManager.h"
#include "core/tools/TextTools.h"
#include "engine/scene/World.h"
#include "platform/storage/Files.h"

namespace game::PemberPrefs {
namespace {

namespace Files = platform::Files;

std::string Filename;
std::filesystem::path PathToSave;
std::string password;

// While this is true, the lists and the password copied by UpdateSaveSettings are in use.
bool prepared = false;
bool changed = false;
PreferenceLists lists;

PreferenceLists& Lists() {
    Load();
    return lists;
}

/// Before the first load, the cipher is the one that load would use.
SaveFileFormat Format() {
    return SaveFileFormat(prepared ? password : PemberSaver::GetPassword());
}

void ReadFile(const std::filesystem::path& file) {
    auto contents = Format().Read(Files::Read(file).value_or(""));
    lists = std::move(contents.lists);
    if (!contents.damaged) return;
    // The damaged file has to be set aside before the mark below leads to a write over the same
    // path.
    Files::KeepDamaged(file);
    changed = true;
}

// Runs even where nothing was ever loaded; changed is still false then, so no file is written.
const FrameTask saveTask{Phase::FrameEnd, &SaveIfChanged};

}  // namespace

void Load() {
    if (prepared) return;
    // Set before the work, so that Format uses the copied password and a nested Load returns at
    // once. UpdateSaveSettings must therefore come before ReadFile.
    prepared = true;
    UpdateSaveSettings();
    if (const auto file = PathToSave / Filename; Files::Exists(file)) ReadFile(file);
    PemberSaver::CreateIfMissing();
}

void ReLoad() {
    Unload();
    Load();
}

// Changes not yet written are lost, also through ReLoad. Clearing prepared keeps Save from writing
// the emptied lists over the file.
void Unload() {
    lists = {};
    prepared = false;
    changed = false;
}

void Save() {
    if (!prepared) return;
    changed = false;
    Files::WriteAtomically(PathToSave / Filename, Format().Write(lists));
}

void SaveIfChanged() {
    if (changed) Save();
}

int GetInt(std::string_view name, int defaultValue) {
    return Lists().ints.Get(name, defaultValue);
}

float GetFloat(std::string_view name, float defaultValue) {
    return Lists().floats.Get(name, defaultValue);
}

std::string GetString(std::string_view name, std::string_view defaultValue) {
    return Lists().strings.Get(name, std::string(defaultValue));
}

void SetInt(std::string_view name, int val) {
    // The mark is only ever raised here, so a Set that returns false cannot cancel an earlier
    // change.
    if (Lists().ints.Set(name, val)) changed = true;
}

void SetFloat(std::string_view name, float val) {
    if (Lists().floats.Set(name, val)) changed = true;
}

void SetString(std::string_view name, std::string_view val) {
    if (Lists().strings.Set(name, std::string(val))) changed = true;
}

bool HasEntry(std::string_view name) {
    Load();
    return lists.ints.Has(name) || lists.floats.Has(name) || lists.strings.Has(name);
}

bool HasEntry() {
    Load();
    return lists.ints.Count() + lists.floats.Count() + lists.strings.Count() > 0;
}

void Delete(std::string_view name) {
    Load();
    // A name may be in all three lists, so each Remove has to run; joining them with || would stop
    // at the first hit.
    changed |= lists.ints.Remove(name);
    changed |= lists.floats.Remove(name);
    changed |= lists.strings.Remove(name);
}

void Delete() {
    Lists() = {};
    changed = true;
}

const std::vector<int>& GetInts() {
    return Lists().ints.Values();
}

const std::vector<float>& GetFloats() {
    return Lists().floats.Values();
}

const std::vector<std::string>& GetStrings() {
    return Lists().strings.Values();
}

const std::vector<std::string>& GetIntNames() {
    return Lists().ints.Names();
}

const std::vector<std::string>& GetFloatNames() {
    return Lists().floats.Names();
}

const std::vector<std::string>& GetStringNames() {
    return Lists().strings.Names();
}

std::string GetSaveName() {
    // Filename is empty until the first load fills it in.
    Load();
    return Filename;
}

std::filesystem::path GetSavePath() {
    Load();
    return PathToSave;
}

std::string GetPassword() {
    Load();
    return password;
}

// Leaves the lists alone: called after a load, it makes the next Save write the current entries to
// the new place.
void UpdateSaveSettings() {
    Filename = PemberSaver::GetFilename();
    password = PemberSaver::GetPassword();
    PathToSave = SaveManager::GetSaveLocation();
}

std::string Crypt(std::string_view message) {
    return Format().Crypt(message);
}

std::optional<std::string> Decrypt(std::string_view cipher) {
    return Format().Decrypt(cipher);
}

std::optional<int> MakeInt(std::string_view v) {
    return TextTools::ParseInt(v);
}

std::optional<float> MakeFloat(std::string_view v) {
    return TextTools::ParseFloat(v);
}

}  // namespace game::PemberPrefs
