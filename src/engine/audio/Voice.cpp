/*
 * Plays one clip by stepping through it at the pitch's speed and blending neighbouring clip
 * frames. Loudness is the product of a gain that glides to the volume setting and an envelope that
 * rises at the start and falls after a release. Mixing and skipping both advance the position and
 * envelope, and a voice is finished when the clip runs out or the envelope returns to 0.
 */
#include "engine/audio/Voice.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kAttackSeconds = 0.002f;
/// The share of the way to a new volume that each frame covers: most of it within one drawn frame.
constexpr float kVolumeGlide = 1.f / (0.006f * kSampleRate);
constexpr float kLowestPitch = 0.05f, kHighestPitch = 8.f;

}  // namespace

Voice::Voice(const Start& start, bool isHeard)
    : _clip(start.clip),
      _reader(isHeard ? _clip->Open() : nullptr),
      _bus(start.bus),
      _startsAt(FramesIn(start.time)),
      _length(static_cast<double>(_clip->FrameCount())),
      _position(static_cast<double>(std::max<std::int64_t>(start.fromFrame, 0))),
      _isFinished(_position >= _length),
      _envelopeStep(1.f / (kAttackSeconds * kSampleRate)) {
    Set(start.settings);
    if (_reader && _position > 0.0) _reader->Seek(Position());
}

void Voice::Set(const VoiceSettings& settings) {
    _settings = {.volume = std::clamp(settings.volume, 0.f, 1.f),
                 .pitch = std::clamp(settings.pitch, kLowestPitch, kHighestPitch),
                 .loop = settings.loop};
    // Nothing has sounded yet, so the volume can be taken over at once instead of gliding up from
    // 0.
    if (_envelope == 0.f) _gain = _settings.volume;
}

void Voice::Release(float seconds) {
    // At least one frame is used, so a release of 0 seconds does not divide by zero.
    _envelopeStep = -1.f / std::max(seconds * kSampleRate, 1.f);
    // A voice that has not begun has nothing to fade, and would otherwise wait for its scheduled
    // start.
    if (_envelope == 0.f) _isFinished = true;
}

void Voice::Mix(std::span<AudioFrame> out, std::int64_t clock) {
    if (!_reader) return Skip(std::ssize(out), clock);

    for (AudioFrame& frame : out.subspan(FramesUntilStart(std::ssize(out), clock))) {
        if (_isFinished) break;
        // Starting at 2, this reads two clip frames before the first output. At pitch 1.5 the next
        // value is 1.5, so one frame is read and 0.5 remains.
        for (; _between >= 1.f; _between -= 1.f) {
            _before = _after;
            _after = NextClipFrame();
        }
        // The tiny offset keeps a gain that glides towards 0 out of the slow denormal range.
        _gain += (_settings.volume - _gain) * kVolumeGlide + 1e-20f;
        _envelope = std::clamp(_envelope + _envelopeStep, 0.f, 1.f);
        frame += (_before + (_after - _before) * _between) * (_gain * _envelope);
        _between += _settings.pitch;
        MoveOn(_settings.pitch);
    }
}

void Voice::Skip(std::int64_t frames, std::int64_t clock) {
    frames -= FramesUntilStart(frames, clock);
    // A waiting voice has an envelope of 0, which MoveOn would take for the end of a release.
    if (frames == 0) return;
    _envelope = std::clamp(_envelope + _envelopeStep * static_cast<float>(frames), 0.f, 1.f);
    MoveOn(static_cast<double>(frames) * _settings.pitch);
}

std::int64_t Voice::FramesUntilStart(std::int64_t frames, std::int64_t clock) const {
    // With the clock at 1000, a start at 1300 and a block of 1024 frames, the voice stays silent
    // for 300.
    return std::clamp<std::int64_t>(_startsAt - clock, 0, frames);
}

void Voice::MoveOn(double clipFrames) {
    _position += clipFrames;
    // The overshoot is kept, so a loop stays in time: with a length of 100, position 100.5 becomes
    // 0.5.
    if (_settings.loop && _position >= _length && _length > 0.0) _position = std::fmod(_position, _length);
    if (_position >= _length || _envelope == 0.f) _isFinished = true;
}

AudioFrame Voice::NextClipFrame() {
    if (_decodedNext == _decodedCount) {
        _decodedNext = 0;
        _decodedCount = _reader->Read(_decoded);
        if (_decodedCount == 0 && _settings.loop) {
            _reader->Seek(0);
            _decodedCount = _reader->Read(_decoded);
        }
        // Past the end, or when a loop has nothing to read, silence follows.
        if (_decodedCount == 0) return {};
    }
    return _decoded[_decodedNext++];
}

}  // namespace engine
