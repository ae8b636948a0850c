/*
 * Splits ABC text into tunes and makes a recipe of each, with one layer per voice. The R: field
 * chooses the settings to start from. As every voice is rendered as a tune of its own, the shared
 * header fields are written out again for each.
 */
#include "sound/Score.h"

#include <fmt/format.h>

#include <map>
#include <sstream>
#include <stdexcept>

#include "sound/Instruments.h"

namespace tools {
namespace {

/// A melody rings out before the next begins; a pad swells in and out under whatever is playing.
const std::map<std::string, Recipe> kRoles = {
    {"Melody", {.room = 65.f, .loudness = -23.f, .fadeIn = 0.005f, .fadeOut = 1.5f, .quality = 3}},
    {"Pad", {.room = 85.f, .loudness = -25.f, .fadeIn = 3.f, .fadeOut = 5.f, .quality = 1}},
};

struct Voice {
    std::string instrument;
    float level = 0.f;
    std::string notes;
};

struct Tune {
    // M: has a default, so a tune lacks nothing if it or the file's header gives R:, L:, Q: and
    // K:.
    std::map<char, std::string> fields{{'M', "none"}};
    std::vector<Voice> voices;
};

/// From what follows "V:", such as "2 name=harp level=-4".
Voice ReadVoice(const std::string& line) {
    Voice voice;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        // A word without "=" is kept whole, because npos + 1 wraps round to 0; it then matches
        // neither prefix.
        const std::string value = word.substr(word.find('=') + 1);
        if (word.starts_with("name=")) voice.instrument = value;
        if (word.starts_with("level=")) voice.level = std::stof(value);
    }
    return voice;
}

/// Fields before the first X: hold for every tune.
std::vector<Tune> ReadTunes(std::string_view abc) {
    Tune fileHeader;
    std::vector<Tune> tunes;
    std::istringstream lines{std::string(abc)};
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('%')) continue;
        // Each tune starts from a copy of the file's header, so what it overrides doesn't reach
        // the next tune.
        if (line.starts_with("X:")) tunes.push_back(fileHeader);

        // Looked up afresh for every line, as push_back may move the tunes.
        Tune& tune = tunes.empty() ? fileHeader : tunes.back();
        if (line.starts_with("V:")) {
            tune.voices.push_back(ReadVoice(line.substr(2)));
        } else if (!tune.voices.empty()) {
            // Once a voice has begun, even a line such as "K:G" joins its notes, so a tune's own
            // header fields must come before its first V:.
            tune.voices.back().notes += line + '\n';
        } else if (line.find(':') == 1) {
            tune.fields[line[0]] = line.substr(2);
        } else {
            throw std::runtime_error("notes before any V: line: " + line);
        }
    }
    return tunes;
}

const std::string& Field(const Tune& tune, char letter) {
    if (!tune.fields.contains(letter)) throw std::runtime_error(fmt::format("a tune has no {}: field", letter));
    return tune.fields.at(letter);
}

}  // namespace

std::vector<Recipe> ReadScore(std::string_view abc, const std::string& folder) {
    std::vector<Recipe> recipes;
    std::map<std::string, int> countByRole;
    for (const Tune& tune : ReadTunes(abc)) {
        const std::string& role = Field(tune, 'R');
        if (!kRoles.contains(role)) throw std::runtime_error("R: must be Melody or Pad, not " + role);

        Recipe& recipe = recipes.emplace_back(kRoles.at(role));
        // Roles are counted apart: Melody, Pad, Melody become Melody1, Pad1, Melody2.
        recipe.name = fmt::format("{}/{}{}", folder, role, ++countByRole[role]);
        std::string fields;
        // K: goes last because it closes the header in ABC.
        for (const char letter : {'M', 'L', 'Q', 'K'}) fields += fmt::format("{}:{}\n", letter, Field(tune, letter));
        for (const Voice& voice : tune.voices) {
            recipe.layers.push_back({.text = TuneFor(voice.instrument, fields, voice.notes), .level = voice.level});
        }
    }
    return recipes;
}

}  // namespace tools
