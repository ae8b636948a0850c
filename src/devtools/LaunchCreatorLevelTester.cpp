/*
 * Turns the text typed into a field into a level to play. Resolve cleans and checks the name and
 * picks the scene to load, and both launches go through it: LoadLevel records the file as the save
 * manager's override and loads that scene, while LoadWithSequence first creates an object that
 * carries the list of stages. A refused name is logged and shown before an override is set or a
 * scene loaded.
 */
#include "devtools/LaunchCreatorLevelTester.h"

#include "core/constants/GeneralString.h"
#include "core/prefs/SaveManager.h"
#include "core/tools/Paths.h"
#include "core/tools/TextTools.h"
#include "devtools/ToolFiles.h"
#include "engine/base/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "level/flow/LevelLoader.h"
#include "level/flow/LevelSequence.h"

namespace game {
namespace {

constexpr char kLogTag[] = "[LCLT]";
constexpr char kExtension[] = ".json";
constexpr char kDefaultLevel[] = "DefaultLevel";

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // For " 3-4 " the first kept index is 1 and the last is 3, so the length is 3 - 1 + 1 = 3.
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

std::string TypedName(const TextField* field) {
    return field ? field->GetText() : std::string();
}

}  // namespace

REGISTER_COMPONENT(LaunchCreatorLevelTester);

void LaunchCreatorLevelTester::Describe(Fields<LaunchCreatorLevelTester>& fields) {
    fields.Add("InputFieldInstance", &LaunchCreatorLevelTester::InputFieldInstance)
        .Add("_levelSequence", &LaunchCreatorLevelTester::_levelSequence)
        .Add("_messageText", &LaunchCreatorLevelTester::_messageText)
        .Action("LoadLevel", &LaunchCreatorLevelTester::LoadLevel)
        .Action("LoadWithSequence", &LaunchCreatorLevelTester::LoadWithSequence);
}

// The extension goes before the blanks, so "3-4 .json" first becomes "3-4 " and then "3-4".
// Trimming first would leave that inner blank in the name.
std::optional<std::string> LaunchCreatorLevelTester::LevelFileName(std::string_view typed) {
    const std::string bare = Trimmed(TextTools::RemoveAll(typed, kExtension));
    if (!ToolFiles::IsLevelName(bare)) return std::nullopt;
    return bare + kExtension;
}

void LaunchCreatorLevelTester::Refuse(const std::string& reason) const {
    Log::Warning("{} {}", kLogTag, reason);
    if (_messageText) _messageText->SetText(reason);
}

std::optional<LaunchCreatorLevelTester::Launch> LaunchCreatorLevelTester::Resolve() const {
    const std::string typed = TypedName(InputFieldInstance);
    const std::optional<std::string> file = LevelFileName(typed);
    // Refuse returns nothing, so the comma runs it for its message and then hands back the empty
    // result. The message quotes the text as typed, not the trimmed name.
    if (!file) return Refuse(fmt::format("\"{}\" is not a level's name", typed)), std::nullopt;
    const std::string bare = TextTools::RemoveAll(*file, kExtension);
    // A level file plays in the base scene that reads one; a level scene comes in as a door brings it.
    if (Resources::Find(Paths::GetLevelResourceFilename(bare), kExtension)) return Launch{*file, kDefaultLevel};
    if (Scenes::Exists(bare)) return Launch{*file, GeneralString::LoadingScene};
    return Refuse(fmt::format("There is no level \"{}\"", bare)), std::nullopt;
}

void LaunchCreatorLevelTester::LoadLevel() {
    const std::optional<Launch> launch = Resolve();
    if (!launch) return;
    // The override and the return scene are both set before the load, since they must be in place
    // when the new scene starts.
    SaveManager::SetLevelToLoadOverride(launch->file);
    Log::Info("{} Level override: {}", kLogTag, launch->file);
    // A level that cannot be played brings the designer back here, not to the map.
    LevelLoader::ReturnTo(GeneralString::LevelCreatorScene);
    Scenes::Load(launch->scene);
}

void LaunchCreatorLevelTester::GenerateSequenceObject() {
    if (LevelSequence::Instance()) {
        Log::Error("A LevelSequence object is already present, this should not happen!");
        if (_messageText) _messageText->SetText("A level sequence is there already");
        return;
    }
    // Works on a copy, so the field keeps its unnamed first entry and a later launch fills in
    // whatever is typed by then.
    std::vector<SingleLevelData> sequence = _levelSequence;
    if (!sequence.empty() && sequence.front()._levelName.empty()) {
        sequence.front()._levelName = LevelFileName(TypedName(InputFieldInstance)).value_or("");
    }
    Object* holder = Object::Create("LevelSequence");
    holder->Add<LevelSequence>()->SetLevelSequence(std::move(sequence));
}

void LaunchCreatorLevelTester::LoadWithSequence() {
    // Resolving first means that a refused name leaves no sequence object behind. LoadLevel then
    // resolves again for itself.
    if (!Resolve()) return;
    GenerateSequenceObject();
    LoadLevel();
}

}  // namespace game
