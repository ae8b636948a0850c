/*
 * Keeps the save settings in two places: class-wide values, which the static getters serve, and a
 * component's own fields, which Write() copies over them on creation. The static setters store the
 * new value first and then have PemberPrefs take it up, whereas Write() sends no such notice. On
 * quit, the class-wide flag decides whether PemberPrefs saves.
 */
#include "core/prefs/PemberSaver.h"

#include "core/prefs/PemberPrefs.h"
#include "core/prefs/SaveManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "platform/Settings.h"

namespace game {
namespace {

constexpr const char* kObjectName = "★PemberSaver";

}  // namespace

REGISTER_COMPONENT(PemberSaver);

void PemberSaver::Describe(Fields<PemberSaver>& fields) {
    fields.Add("SaveFileName", &PemberSaver::SaveFileName)
        .Add("EncryptionPassword", &PemberSaver::EncryptionPassword)
        .Add("SaveOnQuit", &PemberSaver::SaveOnQuit);
}

void PemberSaver::CreateIfMissing() {
    // The object's name is the test, so a second call finds the first saver and adds none.
    if (!World::FindByName(kObjectName)) Object::Create(kObjectName)->Add<PemberSaver>();
}

std::string PemberSaver::GetPassword() {
    return password.empty() ? platform::Settings::Get("savePassword") : password;
}

std::filesystem::path PemberSaver::GetPath() {
    return SaveManager::GetSaveLocation();
}

void PemberSaver::SetFilename(std::string newFilename) {
    Filename = std::move(newFilename);
    PemberPrefs::UpdateSaveSettings();
}

void PemberSaver::SetPassword(std::string newPassword) {
    password = std::move(newPassword);
    PemberPrefs::UpdateSaveSettings();
}

void PemberSaver::SetPath(std::filesystem::path newPath) {
    path = std::move(newPath);
    PemberPrefs::UpdateSaveSettings();
}

void PemberSaver::Write() {
    Filename = SaveFileName;
    password = EncryptionPassword;
    saveAutomaticlyOnExit = SaveOnQuit;
}

void PemberSaver::OnCreate() {
    // Without this, a scene change would destroy the component, and OnApplicationQuit with it.
    Scenes::KeepAcrossLoads(GetObject());
    Write();
}

void PemberSaver::OnApplicationQuit() {
    if (saveAutomaticlyOnExit) PemberPrefs::Save();
}

}  // namespace game
