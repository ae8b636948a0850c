/*
 * Words the error from both parts before they are moved into the members.
 */
#include "engine/base/Found.h"

#include <fmt/format.h>

namespace engine {

MissingError::MissingError(std::string piece, std::string place)
    : std::logic_error(fmt::format("There is no {} {}", piece, place)),
      _piece(std::move(piece)),
      _place(std::move(place)) {}

}  // namespace engine
