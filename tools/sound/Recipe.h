/// How one clip is made: layers that are rendered apart, mixed, put in a room and levelled.
#pragma once

#include <string>
#include <vector>

namespace tools {

struct Layer {
    enum class Kind {
        Notes,  ///< `text` is a whole ABC tune with one voice.
        Synth,  ///< `text` is what follows "synth" on a sox command line.
    };

    Kind kind = Kind::Notes;
    std::string text;
    float at = 0.f;     ///< Seconds from the clip's start.
    float level = 0.f;  ///< Decibels against the other layers, each of which is first brought to one loudness.
};

struct Recipe {
    std::string name;  ///< The clip's path under Sounds/, without extension.
    std::vector<Layer> layers;
    float room = 50.f;       ///< Reverberation, from 0 (none) to 100.
    float loudness = -21.f;  ///< Decibels under full scale.
    float seconds = 60.f;    ///< The longest the clip may be; a loop's exact length.
    float fadeIn = 0.003f;   ///< Seconds.
    float fadeOut = 0.3f;    ///< Seconds.
    bool loop = false;       ///< Joins the end to the start, in place of the fades.
    int quality = 4;         ///< Vorbis's scale, up to 10.
};

}  // namespace tools
