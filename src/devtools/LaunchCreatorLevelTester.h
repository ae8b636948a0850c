/// Starts the level named in a text field, through the normal base level scene: alone, or as a stage with the
/// sequence set in the scene. A name that is not a level's, or names no level, is refused and said so.
#pragma once

#include "core/Prelude.h"
#include "core/config/SingleLevelData.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
class TextField;
}  // namespace engine

namespace game {

class LaunchCreatorLevelTester : public Component {
public:
    static void Describe(Fields<LaunchCreatorLevelTester>& fields);

    /// "3-4", "3-4.json" and " 3-4.json.json " all give "3-4.json"; nothing for a name that would leave the level
    /// folder.
    static std::optional<std::string> LevelFileName(std::string_view typed);

    void LoadLevel();
    void LoadWithSequence();
    void GenerateSequenceObject();

    Ref<TextField> InputFieldInstance;

private:
    struct Launch {
        std::string file;   ///< For the level-file override, with ".json".
        std::string scene;  ///< The base level scene that plays it.
    };
    /// What to load for the typed name; nothing, with the reason shown, when it names no level.
    std::optional<Launch> Resolve() const;
    void Refuse(const std::string& reason) const;

    /// A first entry without a name stands for the typed level.
    std::vector<SingleLevelData> _levelSequence;
    Ref<Text> _messageText;
};

}  // namespace game
