/// Makes a clip from its recipe, with abc2midi, fluidsynth and sox.
#pragma once

#include <filesystem>

#include "sound/Mastering.h"
#include "sound/Recipe.h"

namespace tools {

/// Works in a temporary folder of its own, so that several can run at once.
class Studio {
public:
    explicit Studio(std::filesystem::path soundFont);
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// Everything that the clip depends on, as the key of its cache entry.
    std::string Inputs(const Recipe& recipe) const;
    void Record(const Recipe& recipe, const std::filesystem::path& oggFile) const;

private:
    Sound Perform(const std::string& abc) const;
    Sound Synthesise(const std::string& description) const;
    Sound AddRoom(const Sound& dry, float room) const;

    /// Runs a command whose words are split at spaces, except that each "{}" is the next of `paths`, whole.
    std::string Run(const std::string& command, const std::vector<std::filesystem::path>& paths) const;
    std::filesystem::path Save(const Sound& sound) const;
    Sound LoadResult() const;
    std::filesystem::path Result() const { return _folder / "result.f32"; }

    std::filesystem::path _soundFont;
    std::filesystem::path _folder;
};

}  // namespace tools
