/*
 * Turns a JSON object of effects into recipes, one for each entry. An entry is first merged with
 * the one it names under "like", then its settings are copied over a Recipe's defaults and its
 * layers are read. A fault in an entry is thrown again with the entry's name in front.
 */
#include "sound/RecipeBook.h"

#include <nlohmann/json.hpp>

#include "sound/Instruments.h"

namespace tools {
namespace {

using nlohmann::json;

/// In an effect a plain note lasts a twelfth of a second.
constexpr std::string_view kEffectFields = "M:none\nL:1/16\nQ:1/4=180\nK:C\n";

// A key that is not one of the four known here is taken for an instrument with its notes, so a
// misspelt key ends in TuneFor's error.
Layer ReadLayer(const json& entry, int transpose) {
    Layer layer;
    for (const auto& [key, value] : entry.items()) {
        if (key == "at") {
            layer.at = value;
        } else if (key == "level") {
            layer.level = value;
        } else if (key == "synth") {
            layer.kind = Layer::Kind::Synth;
            // sox makes its waves at full scale, where any filter's overshoot would clip.
            layer.text = value.get<std::string>() + " gain -12 " + entry.value("shape", "");
        } else if (key != "shape") {
            layer.text = TuneFor(key, kEffectFields, value.get<std::string>(), transpose);
        }
    }
    return layer;
}

Recipe ReadRecipe(const std::string& name, const json& own, const json& book) {
    // Only one step is followed: a "like" inside the borrowed entry has no effect. The update
    // replaces whole settings, so an entry's own "layers" take the place of all the borrowed ones.
    json entry = own.contains("like") ? book.at(own["like"].get<std::string>()) : json::object();
    entry.update(own);

    Recipe recipe{.name = name};
    const std::map<std::string, float*> numbers = {{"room", &recipe.room},
                                                   {"loudness", &recipe.loudness},
                                                   {"seconds", &recipe.seconds},
                                                   {"fadeIn", &recipe.fadeIn},
                                                   {"fadeOut", &recipe.fadeOut}};
    for (const auto& [key, value] : entry.items()) {
        if (numbers.contains(key)) {
            *numbers.at(key) = value;
        } else if (key == "loop") {
            recipe.loop = value;
        } else if (key == "layers") {
            // The transposition comes from the merged entry, so an entry can borrow another's
            // layers and shift their notes just by setting "transpose".
            for (const json& layer : value) recipe.layers.push_back(ReadLayer(layer, entry.value("transpose", 0)));
        } else if (key != "like" && key != "transpose") {
            throw std::runtime_error("unknown setting \"" + key + '"');
        }
    }
    return recipe;
}

}  // namespace

std::vector<Recipe> ReadRecipeBook(std::string_view text) {
    const json book = json::parse(text);
    std::vector<Recipe> recipes;
    for (const auto& [name, entry] : book.items()) {
        try {
            recipes.push_back(ReadRecipe(name, entry, book));
        } catch (const std::exception& error) {
            throw std::runtime_error(name + ": " + error.what());
        }
    }
    return recipes;
}

}  // namespace tools
