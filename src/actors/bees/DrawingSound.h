/// The hum of the pen: a loop that is always playing, and is faded in while a path is drawn.
#pragma once

#include "core/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A null source is ignored.
class DrawingSound {
public:
    void FadeIn(AudioSource* source) { Fade(source, true); }
    void FadeOut(AudioSource* source) { Fade(source, false); }
    /// Counts as quiet again, without touching the volume.
    void Forget() { _isPlayingDrawingSound = false; }

private:
    void Fade(AudioSource* source, bool playing);

    bool _isPlayingDrawingSound = false;
};

}  // namespace game
