#pragma once
/// The folder of SVG drawings: reads its files and palettes, and lists the sprites that a file holds.

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <vector>

#include "atlas/Sprite.h"
#include "atlas/Variables.h"

namespace tools {

class Drawings {
public:
    explicit Drawings(const std::filesystem::path& folder);

    /// The sprites of one file. A fault in the drawing throws, naming the file.
    std::vector<SpriteSource> SpritesOf(const std::filesystem::path& file);

    /// The sprites of every file.
    std::vector<SpriteSource> AllSprites();

    /// The root element of a file, which is read only once.
    pugi::xml_node Open(const std::filesystem::path& file);

    /// The element that "#id" or "Other.svg#id" means, seen from the file that holds `referrer`.
    pugi::xml_node Resolve(std::string_view link, pugi::xml_node referrer);

    /// The variables of a class in any of the folder's style sheets, as a declaration list.
    const std::string& Palette(const std::string& name) const;

private:
    std::filesystem::path FileOf(pugi::xml_node element) const;
    void AddVariants(pugi::xml_node element, const std::string& path, std::vector<SpriteSource>& sprites);
    SpriteSource Describe(pugi::xml_node element, const std::string& path, const std::string& variant);

    std::filesystem::path _folder;
    Palettes _palettes;
    std::map<std::filesystem::path, pugi::xml_document> _documents;
};

}  // namespace tools
