#include "sound/Instruments.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace tools {
namespace {

struct Instrument {
    int program;         ///< General MIDI, from 0.
    bool rings = false;  ///< Its notes ring on to the end of the bar, as under a piano's pedal.
};

const std::map<std::string_view, Instrument> kInstruments = {
    {"piano", {0, true}},
    {"electric-piano", {4, true}},
    {"celesta", {8, true}},
    {"glockenspiel", {9, true}},
    {"music-box", {10, true}},
    {"vibraphone", {11, true}},
    {"marimba", {12, true}},
    {"bells", {14, true}},
    {"dulcimer", {15, true}},
    {"reed-organ", {20}},
    {"accordion", {21}},
    {"guitar", {24, true}},
    {"violin", {40}},
    {"cello", {42}},
    {"tremolo-strings", {44}},
    {"pizzicato", {45}},
    {"harp", {46, true}},
    {"timpani", {47, true}},
    {"strings", {49}},
    {"choir", {52}},
    {"oohs", {53}},
    {"horn", {60}},
    {"cor-anglais", {69}},
    {"bassoon", {70}},
    {"clarinet", {71}},
    {"flute", {73}},
    {"ocarina", {79}},
    {"warm-pad", {89}},
    {"bowed-glass", {92}},
    {"pan-flute", {75}},
    {"kalimba", {108, true}},
    {"steel-drum", {114, true}},
    {"woodblock", {115}},
};

constexpr std::string_view kChangePedal = "[I:MIDI=control 64 0][I:MIDI=control 64 127]";
/// Two seconds' rest, because fluidsynth lifts the pedal when the tune ends.
constexpr std::string_view kRingOut = "[M:none][L:1/4][Q:1/4=60] z2 ";

/// Changes the pedal at the start and at every bar line but the final one.
std::string Pedalled(std::string_view notes) {
    std::string pedalled(kChangePedal);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        pedalled += notes[i];
        if (notes[i] == '|' && !notes.substr(i).starts_with("|]")) pedalled += kChangePedal;
    }
    return pedalled.append(kRingOut);
}

}  // namespace

std::string TuneFor(std::string_view instrument, std::string_view fields, std::string_view notes, int transpose) {
    const auto found = kInstruments.find(instrument);
    if (found == kInstruments.end()) throw std::runtime_error(fmt::format("unknown instrument \"{}\"", instrument));

    // abc2midi's own touch is loud and hard; "beat" sets the velocities of the first, strong and other notes.
    return fmt::format("X:1\nT:\n{}%%MIDI program {}\n%%MIDI transpose {}\n%%MIDI beat 76 68 60 4\n{}\n", fields,
                       found->second.program, transpose, found->second.rings ? Pedalled(notes) : std::string(notes));
}

}  // namespace tools
