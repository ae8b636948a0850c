/*
 * Asks the clicked text for the link under the pointer and opens it; without one, the click does
 * nothing.
 */
#include "ui/menus/LinkHandler.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "platform/Links.h"

namespace game {

REGISTER_COMPONENT(LinkHandler);

void LinkHandler::OnPointerClick(const PointerEvent& event) {
    const std::string address = Get<Text>()->LinkAt(event.position).value_or("");
    if (!address.empty()) platform::Links::Open(address);
}

}  // namespace game
