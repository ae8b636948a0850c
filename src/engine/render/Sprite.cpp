/*
 * Looks sprites up by resource path in a table built from JSON manifests. The whole table is
 * filled on the first lookup, so a faulty manifest or a missing page surfaces there, whichever
 * sprite was asked for. Sprites on the same page share one texture. FromTexture goes round the
 * table, and its sprites cannot be looked up.
 */
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/Resources.h"

namespace engine {
namespace {

/// Every sprite that the manifests under "Sprites/" list. Only the headers of the pages are read.
class SpriteCatalogue {
public:
    SpriteCatalogue() {
        for (const std::string& manifest : Resources::List("Sprites", ".json")) {
            try {
                const Json entries = Resources::ReadJson(manifest);
                // `entries` has to be a named variable: items() only refers to the JSON, which
                // must outlive the loop.
                for (const auto& [path, entry] : entries.items()) Add(path, entry);
            } catch (const Json::exception& error) {
                // Parser and lookup errors do not say which file they came from, so the manifest's
                // name is added.
                throw ResourceError(fmt::format("{}: {}", manifest, error.what()));
            }
        }
    }

    SpritePtr Find(const std::string& path) const {
        const auto found = _sprites.find(path);
        return found == _sprites.end() ? nullptr : found->second;
    }

private:
    void Add(const std::string& path, const Json& entry) {
        const TexturePtr page = Page(entry.at("page").get<std::string>());
        // "page", "rect" and "pixelsPerUnit" are required, as at() throws without them; the pivot
        // falls back to the centre and the border to none.
        const auto [x, top, width, height] = entry.at("rect").get<std::array<float, 4>>();
        const auto pivot = entry.value("pivot", std::array{0.5f, 0.5f});
        const auto border = entry.value("border", std::array<float, 4>{});
        // The manifest measures from the page's top, sprites from its bottom. On a page 256 high,
        // top 10 and height 40 give y = 206.
        const float y = static_cast<float>(page->Size().y) - top - height;
        _sprites[path] = std::make_shared<Sprite>(Sprite{.path = path,
                                                         .texture = page,
                                                         .pixels = {{x, y}, {x + width, y + height}},
                                                         .pivot = {pivot[0], pivot[1]},
                                                         .pixelsPerUnit = entry.at("pixelsPerUnit").get<float>(),
                                                         .border = {border[0], border[1], border[2], border[3]}});
    }

    TexturePtr Page(const std::string& path) {
        // The reference is to the map's own slot, empty on first use, so the assignment below also
        // stores the page for later sprites.
        TexturePtr& page = _pages[path];
        if (page) return page;
        const auto file = Resources::Find(path);
        if (!file) throw ResourceError(fmt::format("no atlas page \"{}\"", path));
        return page = Texture::FromFile(*file);
    }

    std::unordered_map<std::string, SpritePtr> _sprites;
    std::map<std::string, TexturePtr> _pages;
};

}  // namespace

SpritePtr Sprite::Find(const std::string& resourcePath) {
    // Built on the first call; if that throws, the next call tries again.
    static const SpriteCatalogue catalogue;
    return catalogue.Find(resourcePath);
}

SpritePtr Sprite::Load(const std::string& resourcePath) {
    SpritePtr sprite = Find(resourcePath);
    if (!sprite) throw ResourceError(fmt::format("no sprite \"{}\"", resourcePath));
    return sprite;
}

SpritePtr Sprite::FromTexture(TexturePtr texture, Vec2 pivot, float pixelsPerUnit) {
    const Rect whole{Vec2(0.f), Vec2(texture->Size())};
    return std::make_shared<Sprite>(
        Sprite{.texture = std::move(texture), .pixels = whole, .pivot = pivot, .pixelsPerUnit = pixelsPerUnit});
}

}  // namespace engine
