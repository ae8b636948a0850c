/*
 * Fades the loop's volume in or out on unscaled time, ignoring a repeated request and killing the
 * fade under way before starting another.
 */
#include "actors/bees/DrawingSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void DrawingSound::Fade(AudioSource* source, bool playing) {
    if (!source || _isPlayingDrawingSound == playing) return;
    _isPlayingDrawingSound = playing;
    Tweens::Kill(source);
    source->FadeTo(playing ? 1.f : 0.f, kFadeSeconds).SetUnscaled();
}

}  // namespace game
