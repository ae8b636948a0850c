/*
 * Answers questions about the loaded scenes, the screen and the input device, and copies described
 * fields between components. The level queries share one search that sorts scenes into hosts and
 * levels by name, and they look afresh on each call, so a result can change as scenes load and
 * unload. Little is stored here: a new prompt style goes to SaveManager.
 */
#include "core/tools/GeneralTools.h"

#include <array>

#include "core/config/ConfigTools.h"
#include "core/constants/GeneralString.h"
#include "core/prefs/SaveManager.h"
#include "core/tween/DelayedCalls.h"
#include "engine/input/Input.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/Screen.h"
#include "visuals/backdrops/MultiGradientChanger.h"

namespace game::GeneralTools {
namespace {

bool IsHost(const Scene* scene) {
    const std::string& name = scene->Name();
    return name == GeneralString::LevelCreatorScene || name == GeneralString::DefaultLevelAdditive ||
           name == GeneralString::LoadingScene;
}

Scene* FirstLoadedScene(bool isHost) {
    const std::vector<Scene*> scenes = Scenes::Loaded();
    // IsHost is applied to each scene and its answer compared with `isHost`, so one search finds
    // either kind.
    const auto found = std::ranges::find(scenes, isHost, IsHost);
    return found == scenes.end() ? nullptr : *found;
}

std::string NameOf(const Scene* scene) {
    return scene ? scene->Name() : "";
}

// Keyboard prompts also serve any device that is not listed.
Constants::PromptsTypes PromptsFor(InputDevice device) {
    switch (device) {
        case InputDevice::PlayStationPad: return Constants::PromptsTypes::CONTROLLER_PS;
        case InputDevice::Gamepad: return Constants::PromptsTypes::CONTROLLER_XBOX;
        default: return Constants::PromptsTypes::KEYBOARD;
    }
}

}  // namespace

Scene* GetLoadedLevelScene() {
    return FirstLoadedScene(/*isHost=*/false);
}

std::string GetLoadedLevelName() {
    return NameOf(GetLoadedLevelScene());
}

std::string GetBaseLevelName() {
    return NameOf(FirstLoadedScene(/*isHost=*/true));
}

bool IsInSecretLevel(int& secretLevelId) {
    const std::string name = GetLoadedLevelName();
    // "0-12" gives 12 and true; "0-x" gives 0 and false; "3-4" gives -1 and false.
    secretLevelId = name.starts_with("0-") ? TextTools::ParseInt(TextTools::Split(name, "-")[1]).value_or(0) : -1;
    return secretLevelId > 0;
}

// The first parameter has no effect. Only the roots of each scene are compared, so a child of that
// name is not found.
Object* FindFromAllScenes(const Object* /*go*/, std::string_view name) {
    for (const Scene* scene : Scenes::Loaded()) {
        for (Object* root : scene->Roots()) {
            if (root->Name() == name) return root;
        }
    }
    return nullptr;
}

int GetNormalLevelCount() {
    const int count = ConfigTools::GetLevelList().GetLevelCount(false);
    Log::Info("normal level count:{}", count);
    return count;
}

std::string GetRomanNumerals(int number) {
    static constexpr std::array kNumerals{"I",    "II", "III", "IV", "V",   "VI",  "VII",
                                          "VIII", "IX", "X",   "XI", "XII", "XIII"};
    return number >= 1 && number <= std::ssize(kNumerals) ? kNumerals[number - 1] : "";
}

bool IsWidescreen() {
    return Screen::Width() > Screen::Height();
}

// A screen of 1080 by 2160 just qualifies. There, CalcOrthosize turns a size of 5 into 5.9825.
bool IsSuperThinScreen() {
    return Screen::Height() >= 2 * Screen::Width();
}

float CalcOrthosize(float orthoSize) {
    return IsSuperThinScreen() ? orthoSize * SUPER_THIN_SCREEN_MULTIPLIER : orthoSize;
}

void PostSetResolution() {
    // Put off until the frame has ended, and the backdrops are looked up only then, so the list
    // holds no pointer from before the wait.
    TweenUtilities::RunAfterFrame([] {
        for (MultiGradientChanger* backdrop : World::FindAll<MultiGradientChanger>()) backdrop->ResetPosition();
    });
}

bool IsOverClickable() {
    return EventSystem::IsPointerOverWidget();
}

void HandleControllerPress(Constants::PromptsTypes prevType,
                           const std::function<void(Constants::PromptsTypes)>& onChange) {
    // The caller keeps the current type and must update it from `onChange`; with an old
    // `prevType`, each call would store and report the same change again. The style is stored
    // first, so the callback can already read it.
    const Constants::PromptsTypes type = PromptsFor(Input::LastDevice());
    if (type == prevType) return;
    SaveManager::SetButtonPromptsType(type);
    if (onChange) onChange(type);
}

float CalcEase(Ease easeType, float value) {
    return Eased(easeType, value);
}

bool IsInt(std::string_view text) {
    return TextTools::ParseInt(text).has_value();
}

// Only the digits go, so "Level-12" becomes "Level-".
std::string RemoveInt(std::string text) {
    std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
    return text;
}

bool CopyOwnFields(Component& to, const Component& from) {
    // Compares the actual classes, not the declared ones; the field setters below rely on both
    // objects having the same layout.
    if (typeid(to) != typeid(from)) return false;
    // A class without a description has nothing to copy, which counts as success.
    if (!to.GetClass()) return true;
    for (const FieldInfo& field : to.GetClass()->fields) {
        // Caught field by field, so one failure is logged and the remaining fields are still
        // copied. The result is true even then.
        try {
            field.set(&to, field.get(&from));
        } catch (const std::exception& failure) {
            Log::Error("[GeneralTools] GetCopyOf error!");
            Log::Error("{}", failure.what());
        }
    }
    return true;
}

}  // namespace game::GeneralTools
