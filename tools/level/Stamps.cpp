/*
 * Builds the SVG definitions for one chapter by flattening each child of seven named groups in its
 * drawing, numbering them within their group. Pick relies on the counts left by that pass.
 */
#include "level/Stamps.h"

#include <fmt/format.h>

#include "atlas/Drawings.h"
#include "atlas/Flattener.h"

namespace tools {

Stamps::Stamps(const std::filesystem::path& textures, const std::string& chapter) {
    Drawings drawings(textures);
    Variables palette;
    palette.Declare(drawings.Palette(chapter));
    const pugi::xml_node file = drawings.Open(textures / "Tiles" / (chapter + ".svg"));
    for (const std::string set : {"cover", "flower", "paving", "block", "water", "cliff", "hanging"}) {
        for (const pugi::xml_node stamp : drawings.Resolve("#" + set, file).children()) {
            const std::string id = fmt::format("{}{}", set, _counts[set]++);
            _definitions += fmt::format(R"(<g id="{}">{}</g>)", id, Flattener(drawings, id).Flatten(stamp, palette));
        }
    }
}

std::string Stamps::Pick(const std::string& set, double roll) const {
    // With 4 stamps in a set, a roll of 0.6 gives int(2.4), so number 2. A set without stamps has
    // no count, and at() throws.
    return fmt::format("{}{}", set, int(roll * _counts.at(set)));
}

}  // namespace tools
