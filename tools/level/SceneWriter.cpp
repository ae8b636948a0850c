/*
 * Builds a scene's object tree by placing words from the kit one after another. Place gathers a
 * word's variables, expands its objects with them, applies the settings that address single
 * fields, and appends the result under its parent. Names, counts and namesakes build up along the
 * way, so an entry can refer only to what was placed before it. The opening word comes first, then
 * the props on the map, then the entries in source order.
 */
#include "level/SceneWriter.h"

#include <fmt/format.h>

#include <ranges>

namespace tools {
namespace {

// World units between two samples, measured along the curve.
constexpr double kCurveStep = 0.1;
// Each pass turns n points into 2n - 2, so three places become 4, 6 and then 10 points.
constexpr int kCurveRoundings = 3;
/// Far enough out that no stroke starts beyond it.
constexpr double kWorldEdge = 60.;

// Rounds to thousandths of a world unit.
Json ToJson(Point point) {
    return {std::round(point.x * 1000) / 1000, std::round(point.y * 1000) / 1000};
}

Json ToJson(const std::vector<Point>& points, Point origin = Point(0.)) {
    Json list = Json::array();
    for (const Point point : points) list.push_back(ToJson(point - origin));
    return list;
}

/// Numbers and flags are themselves, "a,b" is a list, and the rest is text.
Json ParseSetting(const std::string& text) {
    // JSON goes first, so "5" is a number and "true" a flag. "1,2" is not valid JSON as a whole
    // and gets split below.
    if (Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false); !value.is_discarded()) return value;
    if (text.find(',') == text.npos) return text;
    Json list = Json::array();
    for (const auto part : std::views::split(text, ',')) {
        // Skipping empty parts lets "Tree," stand for a list of one.
        if (!part.empty()) list.push_back(ParseSetting({part.begin(), part.end()}));
    }
    return list;
}

// Replaces each inner point by two, one towards either neighbour, and keeps both ends. The cut is
// a quarter of the way, but at most 0.6 units: on a stretch of 10 units the share is 0.06.
std::vector<Point> RoundCorners(const std::vector<Point>& points) {
    std::vector<Point> rounded{points.front()};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        for (const Point beside : {points[i - 1], points[i + 1]}) {
            // Never by more than a fraction of a tile, so that the curve stays in the lane it was written in.
            const double share = std::min(0.25, 0.6 / std::max(glm::distance(points[i], beside), 1e-6));
            rounded.push_back(glm::mix(points[i], beside, share));
        }
    }
    rounded.push_back(points.back());
    return rounded;
}

// Walks the rounded line in even steps. A single place gives a line of no length, and so no
// samples.
std::vector<Point> SampleCurve(std::vector<Point> points) {
    for (int i = 0; i < kCurveRoundings; ++i) points = RoundCorners(points);
    std::vector<Point> samples;
    double along = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const double length = glm::distance(points[i], points[i + 1]);
        for (; along < length; along += kCurveStep)
            samples.push_back(glm::mix(points[i], points[i + 1], along / length));
        // Carries the rest of the step over the corner: after a stretch of 0.25 the next sample
        // lies 0.05 into the following one.
        along -= length;
    }
    return samples;
}

// Searches depth first and returns the first match. The pointer leads into the tree, so it holds
// only until the list around it grows.
Json* FindNamed(Json& objects, const std::string& name) {
    for (Json& object : objects) {
        if (object.value("name", "") == name) return &object;
        if (Json* below = object.contains("children") ? FindNamed(object["children"], name) : nullptr) return below;
    }
    return nullptr;
}

// "Body.speed" sets object["Body"]["speed"], and "Wing/Body.speed" sets the same under
// object["overrides"]["Wing"]. Without a slash, npos + 1 wraps to 0 and the key is read from its
// start. Missing levels are created.
void SetField(Json& object, const std::string& key, const Json& value) {
    const size_t slash = key.rfind('/'), point = key.rfind('.');
    Json& holder = slash == key.npos ? object : object["overrides"][key.substr(0, slash)];
    holder[key.substr(slash + 1, point - slash - 1)][key.substr(point + 1)] = value;
}

bool IsFieldSetting(const std::string& key) {
    return key.find('.') != key.npos;
}

class SceneWriter {
public:
    SceneWriter(const LevelSource& level, const Kit& kit) : _level(level), _kit(kit) {}

    Json Write(const std::string& firstWord) {
        Place({0, firstWord});
        PlaceProps();
        for (const Entry& entry : _level.entries) Place(entry);
        return _objects;
    }

private:
    void PlaceProps() {
        std::map<std::string, size_t> turns;
        for (const auto& [cell, tile] : _level.map.Tiles()) {
            if (tile.terrain == Terrain::Water) Place({0, "prop", {cell.Centre()}, {{"type", "Water"}}});
            if (tile.prop.empty()) continue;
            const auto choices = _level.legend.find(tile.prop);
            if (choices == _level.legend.end()) throw std::runtime_error("no line says what " + tile.prop + " is");
            // Each letter has its own turn count, and tiles come row by row from the left: with
            // Tree and Bush, the first tile gets Tree, the second Bush and the third Tree again.
            Place(
                {0, "prop", {cell.Centre()}, {{"type", choices->second[turns[tile.prop]++ % choices->second.size()]}}});
        }
    }

    void Place(const Entry& entry) {
        try {
            const Json& word = _kit.Word(entry.kind);
            Variables variables = VariablesOf(entry, word);
            Json objects = Kit::Expand(word.at("objects"), variables);
            for (const auto& [key, text] : entry.settings) {
                // Applied after the expansion, so it overrides what the kit's pattern says, and on
                // the word's first object only.
                if (IsFieldSetting(key)) SetField(objects.at(0), key, ParseSetting(text));
            }
            // Matches "$routeEnd" as well; words that use neither get no waypoint nodes.
            if (word.dump().find("\"$route") != std::string::npos) AddRoute(entry, variables["name"], objects);
            Json& siblings = SiblingsUnder(variables["in"]);
            // Comes last, so an entry that fails adds no objects.
            siblings.insert(siblings.end(), objects.begin(), objects.end());
        } catch (const std::exception& fault) {
            throw std::runtime_error(fmt::format("line {}, {}: {}", entry.line, entry.kind, fault.what()));
        }
    }

    // Later steps read what earlier ones set: the entry's settings override the word's defaults,
    // the name may be built from them, and Gather looks up namesakes by the parent in "in".
    Variables VariablesOf(const Entry& entry, const Json& word) {
        Variables variables = word.value("settings", Variables());
        variables.insert({{"name", Json()}, {"in", Json()}});
        for (const auto& [key, text] : entry.settings) {
            if (IsFieldSetting(key)) continue;
            // A word has to declare its settings, with null if there is no default; only "name"
            // and "in" are open to all words.
            if (!variables.contains(key)) throw std::runtime_error("unknown setting \"" + key + "=" + text + "\"");
            variables[key] = ParseSetting(text);
        }
        variables["level"] = _level.name;
        variables.emplace("chapter", Json());
        if (variables["chapter"].is_null()) variables["chapter"] = _level.chapter;
        const std::string plainName = Kit::Expand(word.value("name", entry.kind), variables);
        if (variables["name"].is_null()) variables["name"] = NextName(plainName);
        // Filed under the plain name even when the entry chose its own, so that Gather finds it.
        _namesakes[{variables["in"].dump(), plainName}].push_back(variables["name"]);
        Gather(word, variables);
        variables["outlines"] = Outlines();

        const size_t needed = word.value("places", 0u);
        if (entry.places.size() < needed) throw std::runtime_error(fmt::format("needs {} place(s)", needed));
        std::vector<Point> places = entry.places;
        for (Point& place : places) place.y += word.value("lift", 0.);
        // Without places these variables stay unset, and Expand leaves out the items that use
        // them.
        if (!places.empty()) AddPlaces(places, variables);
        return variables;
    }

    void Gather(const Json& word, Variables& variables) {
        for (const auto& [setting, pattern] : word.value("gathers", Variables())) {
            // A list given by the entry or the word's defaults wins over gathering.
            if (!variables[setting].is_null()) continue;
            const std::string plainName = Kit::Expand(pattern, variables);
            variables[setting] = _namesakes[{variables["in"].dump(), plainName}];
            if (variables[setting].is_null()) throw std::runtime_error("no " + plainName + " comes before it");
        }
    }

    // For "orb c7 m7" without lift, "at" is [-6.75, 3.7], "to" is [6.75, 3.7] and "span" is [13.5,
    // 0]. With one place, "at" equals "to" and the routes stay unset.
    static void AddPlaces(const std::vector<Point>& places, Variables& variables) {
        variables["at"] = ToJson(places.front());
        variables["to"] = ToJson(places.back());
        variables["span"] = ToJson(places.back() - places.front());
        variables["points"] = ToJson(places);
        variables["offsets"] = ToJson(places, places.front());
        variables["others"] = ToJson(std::vector(places.begin() + 1, places.end()));
        variables["circuit"] = variables["points"];
        variables["circuit"].push_back(variables["at"]);
        variables["curve"] = ToJson(SampleCurve(places));
        if (places.size() < 2) return;
        variables["route"] = NodeName(variables["name"], 0);
        variables["routeEnd"] = NodeName(variables["name"], places.size() - 1);
    }

    static std::string NodeName(const std::string& owner, size_t index) {
        return fmt::format("{}Node{}", owner, index + 1);
    }

    // Chains the nodes by name: Orb with two places gets OrbNode1, which points to OrbNode2, and
    // the last has no "_nextNode". NodeName also fills "route" and "routeEnd", so the two agree.
    static void AddRoute(const Entry& entry, const std::string& owner, Json& objects) {
        if (entry.places.size() < 2) return;
        for (size_t i = 0; i < entry.places.size(); ++i) {
            Json node{
                {"name", NodeName(owner, i)}, {"position", ToJson(entry.places[i])}, {"WaypointNode", Json::object()}};
            if (i + 1 < entry.places.size()) node["WaypointNode"]["_nextNode"] = NodeName(owner, i + 1);
            objects.push_back(std::move(node));
        }
    }

    // Gives Orb, Orb2, Orb3, counted over the whole scene and not per parent.
    std::string NextName(const std::string& name) {
        const int count = ++_nameCounts[name];
        return count == 1 ? name : name + std::to_string(count);
    }

    Json Outlines() const {
        Json outlines = Json::array();
        for (const auto& outline : _level.map.WalkableOutlines()) outlines.push_back(ToJson(outline));
        // With a frame around it all, the walkable ground is a hole in one solid obstacle.
        outlines.push_back(ToJson({{-kWorldEdge, -kWorldEdge},
                                   {kWorldEdge, -kWorldEdge},
                                   {kWorldEdge, kWorldEdge},
                                   {-kWorldEdge, kWorldEdge}}));
        return outlines;
    }

    // The reference is for immediate use: adding objects elsewhere in the tree may move the list.
    Json& SiblingsUnder(const Json& parentName) {
        if (parentName.is_null()) return _objects;
        Json* parent = FindNamed(_objects, parentName);
        if (!parent) throw std::runtime_error("nothing named " + parentName.dump() + " comes before it");
        if (!parent->contains("children")) (*parent)["children"] = Json::array();
        return (*parent)["children"];
    }

    // Held by reference, so both have to outlive the writer.
    const LevelSource& _level;
    const Kit& _kit;
    Json _objects = Json::array();
    std::map<std::string, int> _nameCounts;
    std::map<std::pair<std::string, std::string>, Json> _namesakes;  ///< Names, by parent and their word's own name.
};

}  // namespace

// The kit has to define the word "level", or Place throws; WriteIsland needs "island" in the same
// way.
Json WriteScene(const LevelSource& level, const Kit& kit) {
    return {{"objects", SceneWriter(level, kit).Write("level")}};
}

Json WriteIsland(const LevelSource& island, const Kit& kit) {
    return {{"children", SceneWriter(island, kit).Write("island")}};
}

}  // namespace tools
