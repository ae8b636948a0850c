/// Carries the save file's name and password, and writes the file when the game quits. Outlives every scene.
#pragma once

#include <filesystem>
#include <string>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

/// The preference store makes one when it loads. One placed in a scene hands its settings to the whole run; its file
/// name and password count only if the store has not loaded yet.
class PemberSaver : public Component {
public:
    static void Describe(Fields<PemberSaver>& fields);
    static void CreateIfMissing();

    static std::string GetFilename() { return Filename; }
    /// The setting "savePassword", unless another password has been given.
    static std::string GetPassword();
    static std::filesystem::path GetPath();

    /// A loaded store writes with the new value from now on.
    static void SetFilename(std::string newFilename);
    static void SetPassword(std::string newPassword);
    /// The folder is kept, but the store always uses the save location.
    static void SetPath(std::filesystem::path newPath);

    /// Makes this saver's settings the class-wide ones.
    void Write();

    void OnCreate() override;
    void OnApplicationQuit() override;

    std::string SaveFileName = Filename;
    std::string EncryptionPassword = password;  ///< Empty for the one in the settings.
    bool SaveOnQuit = saveAutomaticlyOnExit;

private:
    static inline std::string Filename = "save.kovra";
    static inline std::string password;
    static inline std::filesystem::path path;
    static inline bool saveAutomaticlyOnExit = true;
};

}  // namespace game
