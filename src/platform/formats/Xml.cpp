/*
 * Parses with pugixml and copies the result, so the returned tree owns its texts and outlives the
 * parser's document.
 */
#include "platform/formats/Xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

namespace platform {
namespace {

XmlElement Convert(const pugi::xml_node& node) {
    XmlElement element{.name = node.name(), .text = node.text().get()};
    // When an attribute name is repeated, emplace keeps the first value.
    for (const auto& attribute : node.attributes()) element.attributes.emplace(attribute.name(), attribute.value());
    for (const auto& child : node.children()) {
        // Leaves out comments and text nodes, which pugixml lists among the children too.
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
    }
    return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    if (const auto result = parsed.load_buffer(document.data(), document.size()); !result) {
        const auto line = 1 + std::ranges::count(document.substr(0, result.offset), '\n');
        throw std::runtime_error(fmt::format("XML error in line {}: {}", line, result.description()));
    }
    return Convert(parsed.document_element());
}

// Looks at direct children only. The pointer leads into `children`, so it holds only until that
// vector changes or is destroyed.
const XmlElement* XmlElement::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

std::string XmlElement::Attribute(std::string_view attributeName) const {
    const auto found = attributes.find(attributeName);
    return found == attributes.end() ? "" : found->second;
}

}  // namespace platform
