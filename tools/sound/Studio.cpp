#include "sound/Studio.h"

#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "common/Files.h"
#include "sound/Process.h"

namespace tools {
namespace fs = std::filesystem;

namespace {

/// Raise this when a change to the code changes the clips.
constexpr int kVersion = 1;

constexpr float kWorkingLoudness = -32.f;  ///< Decibels: leaves sox, which clips at full scale, ample headroom.
constexpr float kHighestPeak = -3.f;       ///< Decibels: encoding adds a little.
constexpr float kLayerRelease = 0.02f;     ///< Seconds.

/// How sox is told the format of a `Sound` in a file.
const std::string kRaw = fmt::format("-t f32 -r {} -c 2", engine::kSampleRate);

fs::path MakeTemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "huemend-sound-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

}  // namespace

Studio::Studio(fs::path soundFont) : _soundFont(std::move(soundFont)), _folder(MakeTemporaryFolder()) {}

Studio::~Studio() {
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

std::string Studio::Inputs(const Recipe& r) const {
    std::string inputs = fmt::format("sound {} {} {} {} {} {} {} {} {} {}\n", kVersion, fs::file_size(_soundFont),
                                     r.name, r.room, r.loudness, r.seconds, r.fadeIn, r.fadeOut, r.loop, r.quality);
    for (const Layer& layer : r.layers) inputs += fmt::format("{} {} {}\n", layer.at, layer.level, layer.text);
    return inputs;
}

void Studio::Record(const Recipe& recipe, const fs::path& oggFile) const {
    Sound mix;
    for (const Layer& layer : recipe.layers) {
        Sound sound = layer.kind == Layer::Kind::Notes ? Perform(layer.text) : Synthesise(layer.text);
        Fade(sound, 0.f, kLayerRelease);
        SetLoudness(sound, kWorkingLoudness + layer.level);
        MixInto(mix, sound, layer.at);
    }
    if (recipe.room > 0.f) mix = AddRoom(mix, recipe.room);

    if (recipe.loop) {
        mix = MakeLoop(mix, recipe.seconds);
    } else {
        TrimTail(mix);
        mix.resize(std::min<std::size_t>(mix.size(), engine::FramesIn(recipe.seconds)));
        Fade(mix, recipe.fadeIn, recipe.fadeOut);
    }
    SetLoudness(mix, recipe.loudness);
    KeepPeaksUnder(mix, kHighestPeak);

    fs::create_directories(oggFile.parent_path());
    Run(fmt::format("sox -R {} {{}} -C {} {{}}", kRaw, recipe.quality), {Save(mix), oggFile});
}

Sound Studio::Perform(const std::string& abc) const {
    const fs::path tune = _folder / "tune.abc", midi = _folder / "tune.mid", commands = _folder / "commands.txt";
    WriteFile(tune, abc);
    // abc2midi carries on after a miscounted bar or a stray character, but the tune would be wrong.
    const std::string remarks = Run("abc2midi {} -o {}", {tune, midi});
    if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
        throw std::runtime_error(remarks + abc);
    }

    // Loaded by a command and with no reset, the font decodes only the instrument in use: 0.1 s in place of 2.
    WriteFile(commands, fmt::format("load \"{}\" 0\n", _soundFont.string()));
    Run(fmt::format("fluidsynth -niq -R0 -C0 -o synth.default-soundfont= -o synth.dynamic-sample-loading=1 "
                    "-o player.reset-synth=0 -r {} -O float -T raw -f {{}} -F {{}} {{}}",
                    engine::kSampleRate),
        {commands, Result(), midi});
    return LoadResult();
}

Sound Studio::Synthesise(const std::string& description) const {
    // Oversampled, or the harmonics of a sawtooth fold back as whistles. -R makes the noise the same every time.
    constexpr int kOversampledRate = 4 * engine::kSampleRate;
    Run(fmt::format("sox -R -r {} -n {} {{}} synth {}", kOversampledRate, kRaw, description), {Result()});
    return LoadResult();
}

Sound Studio::AddRoom(const Sound& dry, float room) const {
    Run(fmt::format("sox -R {0} {{}} {0} {{}} highpass 45 pad 0 3 reverb {1} 60 {1} 100 12 -2", kRaw, room),
        {Save(dry), Result()});
    return LoadResult();
}

std::string Studio::Run(const std::string& command, const std::vector<fs::path>& paths) const {
    std::vector<std::string> arguments;
    std::size_t nextPath = 0;
    std::istringstream words(command);
    for (std::string word; words >> word;) arguments.push_back(word == "{}" ? paths.at(nextPath++).string() : word);
    fs::remove(Result());
    return RunProgram(std::move(arguments), _folder / "log.txt");
}

fs::path Studio::Save(const Sound& sound) const {
    fs::path file = _folder / "input.f32";
    WriteFile(file, {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(engine::AudioFrame)});
    return file;
}

Sound Studio::LoadResult() const {
    const std::string bytes = ReadFile(Result());
    Sound sound(bytes.size() / sizeof(engine::AudioFrame));
    std::memcpy(sound.data(), bytes.data(), sound.size() * sizeof(engine::AudioFrame));
    return sound;
}

}  // namespace tools
