/*
 * Reads the running game on behalf of the driver: its state, scenes, open screens, visible texts,
 * preferences and the places of objects. CurrentState folds several singletons into one State by
 * asking them in a fixed order, and the name table turns that State into script words and back.
 * Lookups by object go through FindObject and give nullopt when there is no match.
 */
#include "driver/program/Eyes.h"

#include <fmt/format.h>

#include <array>

#include "core/prefs/PPrefWrapper.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "level/control/GameControl.h"
#include "levelselect/overlays/WalkingLevelSelectCanvasScript.h"
#include "levelselect/title/IntroTutorial.h"
#include "story/scenes/StoryBase.h"
#include "story/tutorials/IntroManager.h"
#include "ui/canvas/CanvasBase.h"

namespace driver {

using namespace engine;

namespace {

// Indexed by the value of State, so the order must match the enum; NameOf and ParseState both rely
// on it.
constexpr std::array<std::string_view, 9> kStateNames{"busy",    "title",   "map",  "story", "tutorial",
                                                      "drawing", "walking", "lost", "won"};

// Matches whole path parts from the end: "Panel/Button" becomes "/Panel/Button", which fits
// "Canvas/Panel/Button" but not "Canvas/SidePanel/Button". With several matches, the first one
// found is returned.
Object* FindObject(const std::string& path) {
    const std::string ending = "/" + path;
    const std::string name = ending.substr(ending.rfind('/') + 1);
    for (const Transform* transform : World::FindAll<Transform>()) {
        Object* object = transform->GetObject();
        if (object->Name() == name && ("/" + object->Path()).ends_with(ending)) return object;
    }
    return nullptr;
}

}  // namespace

std::string_view NameOf(State state) {
    return kStateNames.at(static_cast<size_t>(state));
}

State ParseState(std::string_view name) {
    const auto found = std::ranges::find(kStateNames, name);
    if (found == kStateNames.end()) {
        throw std::runtime_error(fmt::format("\"{}\" is none of {}", name, fmt::join(kStateNames, ", ")));
    }
    return static_cast<State>(found - kStateNames.begin());
}

// The order decides when several of these exist at once: an ongoing tutorial hides everything
// else, and a map that takes no input is Busy without a look at the level. A title that cannot be
// tapped yet does not end the search.
State Eyes::CurrentState() {
    if (game::IntroManager::IsOngoing()) return State::Tutorial;
    if (const auto title = game::IntroTutorial::Instance(); title && title->CanTapStart()) return State::Title;
    if (const auto map = game::WalkingLevelSelectCanvasScript::Instance()) {
        return map->IsMapTakingInput() ? State::Map : State::Busy;
    }
    if (game::StoryBase::Instance()) return State::Story;
    const game::GameControl* control = game::GameControl::Instance();
    if (!control || !control->IsInitialized()) return State::Busy;
    if (control->IsWinning) return State::Won;
    if (control->IsGameOvering) return State::Lost;
    if (control->IsMoving()) return State::Walking;
    return control->GetCanDraw() ? State::Drawing : State::Busy;
}

std::vector<std::string> Eyes::LoadedScenes() {
    std::vector<std::string> names;
    for (const Scene* scene : Scenes::Loaded()) names.push_back(scene->Name());
    return names;
}

std::vector<std::string> Eyes::OpenScreens() {
    std::vector<std::string> names;
    for (const auto* screen : World::FindAll<game::CanvasBase>()) names.push_back(screen->GetObject()->Name());
    return names;
}

std::vector<std::string> Eyes::VisibleTexts() {
    std::vector<std::string> texts;
    for (Text* text : Text::AllVisible()) texts.push_back(text->Typeset().plain);
    return texts;
}

std::optional<std::string> Eyes::Preference(const std::string& key) {
    namespace Prefs = game::PPrefWrapper;
    // This has to come first, because a missing key would otherwise fall through to the string
    // getter and look like a value.
    if (!Prefs::HasKey(key)) return std::nullopt;
    // A getter of the wrong type answers with the default it is given.
    if (Prefs::GetInt(key, 0) == Prefs::GetInt(key, 1)) return std::to_string(Prefs::GetInt(key));
    // Two different defaults expose the type: a stored 1.5 makes the integer getter answer 0 and
    // then 1, while the float getter answers 1.5 both times. What fits neither is read as a
    // string.
    if (Prefs::GetFloat(key, 0.f) == Prefs::GetFloat(key, 1.f)) return fmt::format("{}", Prefs::GetFloat(key));
    return Prefs::GetString(key);
}

std::optional<Vec2> Eyes::WorldPositionOf(const std::string& object) {
    const Object* found = FindObject(object);
    return found ? std::optional(found->GetTransform()->Position2D()) : std::nullopt;
}

std::optional<Vec2> Eyes::ScreenPositionOf(const std::string& object) {
    Object* found = FindObject(object);
    return found ? std::optional(EventSystem::ScreenPositionOf(found)) : std::nullopt;
}

Vec2 Eyes::WorldToScreen(Vec2 point) {
    const Camera* camera = Camera::Main();
    // Unlike the lookups by object, this has no empty result to give, so it throws.
    if (!camera) throw std::runtime_error("there is no main camera to aim by");
    return camera->WorldToScreen(point);
}

}  // namespace driver
