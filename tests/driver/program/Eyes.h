/// What the driver can see of the running game. Looking changes nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace driver {

/// `Busy` is everything between the others: loading, titles, fades, a paused level.
enum class State { Busy, Title, Map, Story, Tutorial, Drawing, Walking, Lost, Won };

std::string_view NameOf(State state);
/// Throws on a name that is no state.
State ParseState(std::string_view name);

namespace Eyes {

State CurrentState();
std::vector<std::string> LoadedScenes();
std::vector<std::string> OpenScreens();
/// Without their markup.
std::vector<std::string> VisibleTexts();
/// As text, whatever its type.
std::optional<std::string> Preference(const std::string& key);

/// Of the active object with that name, or that "Parent/Child" path.
std::optional<engine::Vec2> WorldPositionOf(const std::string& object);
std::optional<engine::Vec2> ScreenPositionOf(const std::string& object);
/// Through the main camera; throws when there is none.
engine::Vec2 WorldToScreen(engine::Vec2 point);

}  // namespace Eyes
}  // namespace driver
