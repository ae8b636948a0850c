/// The fixture for tests that listen to the game: a world, and everything its mixer has played.
#pragma once

#include "engine/audio/AudioOutput.h"
#include "support/Listening.h"
#include "support/WorldTest.h"

class SoundTest : public WorldTest {
protected:
    /// Runs the world on, and returns what was heard meanwhile. Good until the world is stepped again.
    listening::Frames Listen(float seconds) {
        _heard.clear();
        StepSeconds(seconds);
        return _heard;
    }

private:
    std::vector<engine::AudioFrame> _heard;
    engine::AudioTap _tap{[this](listening::Frames mixed) { _heard.insert(_heard.end(), mixed.begin(), mixed.end()); }};
};
