/*
 * Reads a folder of SVG files and describes the sprites in them. Style sheets are turned into
 * palettes first; then each file yields one sprite, or one for each child with an id if it is a
 * sheet, times its variants. Describing a sprite runs a Flattener, which calls back into Resolve
 * and Palette for what the drawing refers to. Parsed files are kept as long as this object, since
 * the XML nodes passed around only point into them.
 */
#include "atlas/Drawings.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "atlas/Flattener.h"
#include "common/Files.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

// The numbers are set apart by white space. A comma or an empty value stops the reading early and
// throws.
template <size_t N>
std::array<double, N> Numbers(pugi::xml_attribute attribute) {
    std::array<double, N> numbers{};
    std::istringstream text(attribute.value());
    for (double& number : numbers) {
        if (!(text >> number)) throw std::runtime_error(fmt::format("{} needs {} number(s)", attribute.name(), N));
    }
    return numbers;
}

/// A sprite's own setting, or else its sheet's.
pugi::xml_attribute Setting(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute own = element.attribute(name);
    return own ? own : element.parent().attribute(name);
}

// The root element's parent is the document node itself. A sprite on a sheet has an element as its
// parent.
bool IsWholeFile(pugi::xml_node element) {
    return element.parent() == element.root();
}

void ReadGeometry(pugi::xml_node element, SpriteSource& sprite) {
    const bool wholeFile = IsWholeFile(element);
    if (const auto box = wholeFile ? element.attribute("viewBox") : Setting(element, "data-box")) {
        if (std::string_view(box.value()) != "fit") {
            const auto [x, y, width, height] = Numbers<4>(box);
            sprite.box = SvgBox{x, y, width, height};
            // A whole drawing turns about its centre unless told otherwise: a viewBox of "10 0 40
            // 20" gives (30, 10). The explicit pivot is read later so that it wins.
            if (wholeFile) sprite.pivot = {x + width / 2, y + height / 2};
        }
    }
    if (const auto pivot = Setting(element, "data-pivot")) sprite.pivot = Numbers<2>(pivot);
    if (const auto border = Setting(element, "data-border")) sprite.border = Numbers<4>(border);
    if (const auto resolution = Setting(element, "data-resolution")) sprite.resolution = Numbers<1>(resolution)[0];
}

}  // namespace

// The canonical form matters, as Open keys its files the same way and sprite paths are cut from
// those keys by comparing them with this folder.
Drawings::Drawings(const fs::path& folder) : _folder(fs::canonical(folder)) {
    std::string css;
    for (const fs::path& file : FindFiles(_folder, ".css")) css += ReadFile(file);
    _palettes = ParsePalettes(css);
}

std::vector<SpriteSource> Drawings::SpritesOf(const fs::path& file) try {
    const pugi::xml_node root = Open(file);
    // The path starts with the folder's own name and drops the extension: Trees/Oak.svg in a
    // folder Art becomes "Art/Trees/Oak", and its child "leaf" becomes "Art/Trees/Oak/leaf".
    const std::string path = FileOf(root).lexically_relative(_folder.parent_path()).replace_extension().string();
    std::vector<SpriteSource> sprites;
    if (!root.attribute("data-sheet")) {
        AddVariants(root, path, sprites);
        return sprites;
    }
    for (const pugi::xml_node child : root.children()) {
        // Children without an id, such as shared definitions, are not sprites.
        if (const auto id = child.attribute("id")) AddVariants(child, path + "/" + id.value(), sprites);
    }
    return sprites;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

std::vector<SpriteSource> Drawings::AllSprites() {
    std::vector<SpriteSource> sprites;
    for (const fs::path& file : FindFiles(_folder, ".svg")) {
        std::ranges::move(SpritesOf(file), std::back_inserter(sprites));
    }
    return sprites;
}

pugi::xml_node Drawings::Resolve(std::string_view link, pugi::xml_node referrer) {
    if (const size_t hash = link.find('#'); hash != link.npos) {
        // A bare "#id" is looked up in the referrer's own document. Another file's name is taken
        // relative to the folder of the file that holds the link, not to the drawings' root.
        const auto scope = hash == 0 ? referrer.root() : Open(FileOf(referrer).parent_path() / link.substr(0, hash));
        const std::string_view id = link.substr(hash + 1);
        const auto found = scope.find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; });
        if (found) return found;
    }
    throw std::runtime_error(fmt::format("\"{}\" names no element", link));
}

const std::string& Drawings::Palette(const std::string& name) const {
    const auto found = _palettes.find(name);
    if (found == _palettes.end()) throw std::runtime_error(fmt::format("there is no palette \"{}\"", name));
    return found->second;
}

pugi::xml_node Drawings::Open(const fs::path& file) {
    // A map never moves its entries, so nodes handed out earlier stay valid while more files are
    // opened.
    const auto [entry, isNew] = _documents.try_emplace(fs::weakly_canonical(file));
    if (isNew) {
        const std::string text = ReadFile(file);
        if (const auto parsed = entry->second.load_string(text.c_str()); !parsed) {
            // The parser reports an offset, so the line is one more than the newlines before it.
            const auto line = 1 + std::count(text.begin(), text.begin() + parsed.offset, '\n');
            throw std::runtime_error(
                fmt::format("line {} of {}: {}", line, file.filename().string(), parsed.description()));
        }
    }
    return entry->second.document_element();
}

fs::path Drawings::FileOf(pugi::xml_node element) const {
    // Finds the file by its document node. The element must come from a document that Open has
    // read, as the result is used without a check.
    return std::ranges::find_if(_documents, [&](const auto& entry) { return entry.second == element.root(); })->first;
}

void Drawings::AddVariants(pugi::xml_node element, const std::string& path, std::vector<SpriteSource>& sprites) {
    const pugi::xml_attribute variants = Setting(element, "data-variants");
    // Without variants there is one plain sprite. With "red blue" there are two, ending in _red
    // and _blue, and no plain one.
    if (!*variants.value()) sprites.push_back(Describe(element, path, ""));
    std::istringstream names(variants.value());
    for (std::string name; names >> name;) sprites.push_back(Describe(element, path + "_" + name, name));
}

SpriteSource Drawings::Describe(pugi::xml_node element, const std::string& path, const std::string& variant) try {
    Variables variables;
    if (!variant.empty()) variables.Declare(Palette(variant));

    // Flatten gets its own copy of the variables. What the drawing's classes declare therefore
    // doesn't reach the atlas name below, which sees only the variant's palette.
    SpriteSource sprite{.path = path, .markup = Flattener(*this).Flatten(element, variables)};
    ReadGeometry(element, sprite);
    if (const auto atlas = Setting(element, "data-atlas")) {
        sprite.atlas = variables.Substitute(atlas.value());
    } else {
        sprite.atlas = FileOf(element).parent_path().filename().string();
    }
    return sprite;
} catch (const std::exception& error) {
    // SpritesOf puts the file in front of this, so a message reads file, sprite, cause.
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
}

}  // namespace tools
