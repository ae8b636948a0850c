#pragma once
/// Rewrites one sprite of a drawing as plain SVG that stands alone.

#include <pugixml.hpp>
#include <string>

#include "atlas/Variables.h"

namespace tools {

class Drawings;

/// Each `<use>` becomes a copy of its target, each variable its value, and each gradient, clip or filter is copied
/// along. The result holds all that the sprite's look depends on, so it doubles as the cache key.
class Flattener {
public:
    /// The ids in the result start with `prefix`, so that several results can share a document.
    explicit Flattener(Drawings& drawings, std::string prefix = "") : _drawings(drawings), _prefix(std::move(prefix)) {}

    /// `sprite` also takes on the style of its parent.
    std::string Flatten(pugi::xml_node sprite, Variables variables);

private:
    /// Appends a flat copy of `source` to `parent` and returns it.
    pugi::xml_node Copy(pugi::xml_node source, pugi::xml_node parent, Variables variables);
    void CopyAttributes(pugi::xml_node source, pugi::xml_node copy, Variables& variables);
    void CopyUsed(pugi::xml_node use, pugi::xml_node group, const Variables& variables);
    /// Turns "url(Other.svg#glow)" into a link to a local copy.
    std::string Localise(std::string value, pugi::xml_node referrer, const Variables& variables);

    Drawings& _drawings;
    std::string _prefix;
    pugi::xml_document _output;
    pugi::xml_node _definitions = _output.append_child("defs");
    int _definitionCount = 0;
    int _depth = 0;
};

}  // namespace tools
