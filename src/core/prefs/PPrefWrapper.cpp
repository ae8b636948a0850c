/*
 * Passes each preference call to one of two stores, which ShouldUseDefaultPlayerPrefs picks anew
 * every time: PhoneStore on phones, PemberPrefs elsewhere. Both sides take the same keys and
 * defaults, so callers need not know which one answers.
 */
#include "core/prefs/PPrefWrapper.h"

#include "core/prefs/PemberPrefs.h"
#include "platform/Device.h"
#include "platform/storage/PreferenceStore.h"

namespace game::PPrefWrapper {

namespace PhoneStore = platform::PreferenceStore;

bool HasKey(std::string_view key) {
    return ShouldUseDefaultPlayerPrefs() ? PhoneStore::HasKey(key) : PemberPrefs::HasEntry(key);
}

int GetInt(std::string_view key, int defaultVal) {
    return ShouldUseDefaultPlayerPrefs() ? PhoneStore::GetInt(key, defaultVal) : PemberPrefs::GetInt(key, defaultVal);
}

float GetFloat(std::string_view key, float defaultVal) {
    return ShouldUseDefaultPlayerPrefs() ? PhoneStore::GetFloat(key, defaultVal)
                                         : PemberPrefs::GetFloat(key, defaultVal);
}

std::string GetString(std::string_view key, std::string_view defaultVal) {
    return ShouldUseDefaultPlayerPrefs() ? PhoneStore::GetString(key, defaultVal)
                                         : PemberPrefs::GetString(key, defaultVal);
}

void SetInt(std::string_view key, int val) {
    ShouldUseDefaultPlayerPrefs() ? PhoneStore::SetInt(key, val) : PemberPrefs::SetInt(key, val);
}

void SetFloat(std::string_view key, float val) {
    ShouldUseDefaultPlayerPrefs() ? PhoneStore::SetFloat(key, val) : PemberPrefs::SetFloat(key, val);
}

void SetString(std::string_view key, std::string_view val) {
    ShouldUseDefaultPlayerPrefs() ? PhoneStore::SetString(key, val) : PemberPrefs::SetString(key, val);
}

void DeleteKey(std::string_view key) {
    ShouldUseDefaultPlayerPrefs() ? PhoneStore::DeleteKey(key) : PemberPrefs::Delete(key);
}

void DeleteAll() {
    // Without an argument, PemberPrefs::Delete is the overload that empties all three lists.
    ShouldUseDefaultPlayerPrefs() ? PhoneStore::DeleteAll() : PemberPrefs::Delete();
    Save();
}

void Save() {
    ShouldUseDefaultPlayerPrefs() ? PhoneStore::Save() : PemberPrefs::Save();
}

// More than a question: off phones it also makes sure that the save file has been loaded. Save
// depends on this, because PemberPrefs::Save writes nothing while unloaded. Repeated calls cost
// little, as Load returns at once when it has already run.
bool ShouldUseDefaultPlayerPrefs() {
    if (platform::Device::IsPhone()) return true;
    PemberPrefs::Load();
    return false;
}

}  // namespace game::PPrefWrapper
