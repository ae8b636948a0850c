/*
 * Copies a sprite into a fresh document while resolving everything it refers to. Copy walks the
 * tree; CopyAttributes fills in variables, CopyUsed replaces a use by its target, and Localise
 * brings along whatever a url() names. The last two call Copy again, so links inside linked parts
 * are followed too. The output is never cleared, so each sprite needs a Flattener of its own.
 */
#include "atlas/Flattener.h"

#include <fmt/format.h>

#include <sstream>

#include "atlas/Drawings.h"

namespace tools {

namespace {

// Shapes that refer to themselves would recurse without end. Ordinary nesting counts towards this
// limit as well.
constexpr int kMaxDepth = 64;

bool IsNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

/// Whether an attribute says how to draw, rather than what to call the element or where to find its parts.
bool IsDrawn(std::string_view attribute) {
    return attribute != "id" && attribute != "class" && attribute != "style" && attribute != "href" &&
           !attribute.starts_with("data-") && attribute.find(':') == attribute.npos && attribute != "xmlns";
}

/// A sprite's own transform only gives it a place on its sheet, so it is left out wherever the sprite is drawn.
bool IsPlacement(pugi::xml_node element, std::string_view attribute) {
    return attribute == "transform" && element.parent().attribute("data-sheet");
}

}  // namespace

std::string Flattener::Flatten(pugi::xml_node sprite, Variables variables) {
    pugi::xml_node sheet = _output.append_child("g");
    // Adds the parent's variables to `variables` before the sprite is copied, so that the sprite
    // inherits them.
    CopyAttributes(sprite.parent(), sheet, variables);
    Copy(sprite, sheet, variables);

    std::ostringstream markup;
    _output.save(markup, "", pugi::format_raw | pugi::format_no_declaration);
    return markup.str();
}

// The variables are passed by value: what an element declares reaches its descendants but not its
// siblings.
pugi::xml_node Flattener::Copy(pugi::xml_node source, pugi::xml_node parent, Variables variables) {
    if (source.type() != pugi::node_element) return parent.append_copy(source);
    if (++_depth > kMaxDepth) throw std::runtime_error("a shape uses itself");

    const bool isUse = IsNamed(source, "use");
    pugi::xml_node copy = parent.append_child(isUse || IsNamed(source, "svg") ? "g" : source.name());
    CopyAttributes(source, copy, variables);
    if (isUse) CopyUsed(source, copy, variables);
    for (const pugi::xml_node child : source.children()) {
        // Definitions are left behind here, because Localise and CopyUsed fetch those that are
        // really used.
        if (!IsNamed(child, "defs")) Copy(child, copy, variables);
    }
    --_depth;
    return copy;
}

void Flattener::CopyAttributes(pugi::xml_node source, pugi::xml_node copy, Variables& variables) {
    std::istringstream classes(source.attribute("class").value());
    // Declarations come before any attribute is written, so an element can use the variables of
    // its own class and style.
    for (std::string name; classes >> name;) variables.Declare(_drawings.Palette(name));
    const std::string style = variables.Declare(source.attribute("style").value());

    const auto add = [&](const char* name, std::string_view value) {
        // Variables go first, as one may hold the whole url() link.
        copy.append_attribute(name) = Localise(variables.Substitute(value), source, variables).c_str();
    };
    if (!style.empty()) add("style", style);
    for (const pugi::xml_attribute attribute : source.attributes()) {
        const char* name = attribute.name();
        if (IsDrawn(name) && !IsPlacement(source, name)) add(name, attribute.value());
    }
}

void Flattener::CopyUsed(pugi::xml_node use, pugi::xml_node group, const Variables& variables) {
    const std::string link = variables.Substitute(use.attribute("href").as_string(use.attribute("xlink:href").value()));
    pugi::xml_node shifted = group.append_child("g");
    shifted.append_attribute("transform") =
        fmt::format("translate({} {})", group.attribute("x").as_double(), group.attribute("y").as_double()).c_str();
    Copy(_drawings.Resolve(link, use), shifted, variables);
}

std::string Flattener::Localise(std::string value, pugi::xml_node referrer, const Variables& variables) {
    constexpr std::string_view kCall = "url(";
    for (size_t start = 0; (start = value.find(kCall, start)) != value.npos;) {
        start += kCall.size();
        const size_t length = value.find(')', start) - start;
        const pugi::xml_node target = _drawings.Resolve(value.substr(start, length), referrer);
        const std::string id = fmt::format("{}d{}", _prefix, _definitionCount++);
        // Each link gets a copy of its own, since the variables may differ from place to place.
        // With no prefix, "url(#glow)" becomes "url(#d0)" and the next link gets d1. Copy drops
        // the old id, so this is the only one.
        Copy(target, _definitions, variables).append_attribute("id") = id.c_str();
        value.replace(start, length, "#" + id);
    }
    return value;
}

}  // namespace tools
