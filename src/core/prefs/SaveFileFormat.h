/// The text of the save file. Every line is enciphered on its own. Deciphered, the markers INT, FLOAT and STRING each
/// open a section, in which a name line and a value line make an entry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/prefs/PreferenceLists.h"

namespace game {

class SaveFileFormat {
public:
    struct Contents {
        PreferenceLists lists;  ///< Every entry that could be read.
        bool damaged = false;
    };

    explicit SaveFileFormat(std::string_view password);

    std::string Write(const PreferenceLists& lists) const;
    Contents Read(std::string_view text) const;

    std::string Crypt(std::string_view message) const;
    /// None when the line is damaged or was made with another password.
    std::optional<std::string> Decrypt(std::string_view line) const;

private:
    std::string _key;
};

}  // namespace game
