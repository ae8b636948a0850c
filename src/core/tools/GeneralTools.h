/// Tells components which level they are in and what shape the screen has, with a few generic helpers besides.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/constants/Constants.h"
#include "core/tools/TextTools.h"
#include "engine/base/Names.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"

namespace game::GeneralTools {

// Scenes and levels. A level's scene is loaded beside a base scene that hosts it.

/// The first loaded scene that is no host; null, or an empty name, when there is none.
Scene* GetLoadedLevelScene();
std::string GetLoadedLevelName();
/// The first loaded scene that is a host; empty when there is none.
std::string GetBaseLevelName();
/// Secret levels are named "0-" and their number. In any other level the id is set to -1.
bool IsInSecretLevel(int& secretLevelId);
/// The first top-level object of that name, active or not.
Object* FindFromAllScenes(const Object* go, std::string_view name);
int GetNormalLevelCount();
/// For 1 to 13; empty for any other number.
std::string GetRomanNumerals(int number);

// The screen's shape, as it is at the moment of the call.

inline constexpr float SUPER_THIN_SCREEN_MULTIPLIER = 1.1965f;

bool IsWidescreen();
/// At least twice as high as it is wide.
bool IsSuperThinScreen();
/// Enlarges a camera's view on a super-thin screen, so that the level's width still fits.
float CalcOrthosize(float orthoSize);
/// Has the level selection's backdrops refit themselves when this frame ends.
void PostSetResolution();

// Input.

/// Whether the first touch, or else the mouse pointer, is over the user interface.
bool IsOverClickable();
/// If the device used last calls for other prompts than `prevType`, stores the new style and passes it to `onChange`.
void HandleControllerPress(Constants::PromptsTypes prevType,
                           const std::function<void(Constants::PromptsTypes)>& onChange = {});

// Generic helpers.

float CalcEase(Ease easeType, float value);
bool IsInt(std::string_view text);
/// The text without its digits.
std::string RemoveInt(std::string text);

/// Copies the stored fields that the class itself describes, not those of its bases. False when the classes differ.
bool CopyOwnFields(Component& to, const Component& from);

/// `comp` with the settings of `other`; null when the two are not of exactly the same class.
template <class T>
T* GetCopyOf(Component* comp, const T* other) {
    return CopyOwnFields(*comp, *other) ? static_cast<T*>(comp) : nullptr;
}

/// A new component on `go` with the settings of `toAdd`.
template <class T>
T* AddComponent(Object* go, const T* toAdd) {
    return GetCopyOf(go->Add<T>(), toAdd);
}

/// Every component on an active object that implements T.
template <class T>
std::vector<T*> GetInterfaces() {
    return World::FindAll<T>();
}

template <class Items>
void Shuffle(Items& list) {
    Random::Shuffle(list);
}

/// The member with exactly that name.
template <class T>
T ToEnum(std::string_view text, T defaultValue) {
    const std::optional<T> value = EnumValue<T>(text);
    return value && EnumName(*value) == text ? *value : defaultValue;
}

/// The member with that name, or the value that a number spells.
template <class T>
T TryParseEnum(T defaultValue, std::string_view text, bool ignoreCase) {
    if (const auto number = TextTools::ParseInt(text)) return static_cast<T>(*number);
    text = TextTools::Trim(text);
    return ignoreCase ? EnumValue<T>(text).value_or(defaultValue) : ToEnum(text, defaultValue);
}

}  // namespace game::GeneralTools
