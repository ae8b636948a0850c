/*
 * Mixes voices block by block: each bus sums its own voices in a scratch buffer, filters and
 * scales the sum, and adds it to the output, which then passes a peak limiter. Only after that
 * does the clock advance and are finished voices dropped, so both buses see the same start time
 * for a block. One mutex guards the voices, the bus values, the clock and the limiter's gain
 * between the threads that control and mix.
 */
#include "engine/audio/AudioMixer.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

/// Shares of the remaining way covered in each frame.
constexpr float kBusGlide = 1.f / (0.01f * kSampleRate);
// The gain closes about 63% of its gap to 1 in 0.2 seconds, slowly enough that the recovery is not
// heard as pumping.
constexpr float kLimiterRecovery = 1.f / (0.2f * kSampleRate);
constexpr float kInaudibleGain = 1e-6f;

std::size_t IndexOf(AudioBus bus) {
    return static_cast<std::size_t>(bus);
}

}  // namespace

void AudioMixer::Expose(std::string name, AudioBus bus, Parameter parameter) {
    // A member pointer lets one table serve both kinds of parameter. Exposing a name again
    // replaces its binding.
    _exposed[std::move(name)] = {bus, parameter == Parameter::Volume ? &Bus::volume : &Bus::cutoff};
}

const AudioMixer::Exposed& AudioMixer::Find(std::string_view name) const {
    const auto found = _exposed.find(name);
    if (found == _exposed.end()) throw std::invalid_argument(fmt::format("The mixer has no parameter \"{}\"", name));
    return found->second;
}

void AudioMixer::SetFloat(std::string_view name, float value) {
    const Exposed& exposed = Find(name);
    const std::scoped_lock lock(_mutex);
    _buses[IndexOf(exposed.bus)].*exposed.value = value;
}

float AudioMixer::GetFloat(std::string_view name) const {
    const Exposed& exposed = Find(name);
    const std::scoped_lock lock(_mutex);
    return _buses[IndexOf(exposed.bus)].*exposed.value;
}

VoiceId AudioMixer::Play(const Voice::Start& start) {
    // Ids count up from 1, so None never matches a stored voice, and the other calls treat it like
    // a voice that has ended.
    if (!start.clip) return VoiceId::None;
    Voice voice(start, _isHeard);  // Opens a file, which the device's thread must not wait for.
    const VoiceId id{++_voicesStarted};
    const std::scoped_lock lock(_mutex);
    _voices.emplace(id, std::move(voice));
    return id;
}

void AudioMixer::Set(VoiceId id, const VoiceSettings& settings) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = _voices.find(id); found != _voices.end()) found->second.Set(settings);
}

void AudioMixer::Stop(VoiceId id, float releaseSeconds) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = _voices.find(id); found != _voices.end()) found->second.Release(releaseSeconds);
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _voices.find(id);
    return found != _voices.end() && found->second.IsPlaying();
}

std::int64_t AudioMixer::Position(VoiceId id) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _voices.find(id);
    return found != _voices.end() ? found->second.Position() : 0;
}

double AudioMixer::Time() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<double>(_clock) / kSampleRate;
}

void AudioMixer::Mix(std::span<AudioFrame> out) {
    const std::scoped_lock lock(_mutex);
    std::ranges::fill(out, AudioFrame{});
    MixBus(AudioBus::Music, out);
    MixBus(AudioBus::Effects, out);
    Limit(out);
    AdvanceClock(std::ssize(out));
}

void AudioMixer::Skip(std::int64_t frames) {
    const std::scoped_lock lock(_mutex);
    // Voices get the clock from before the step, so a start scheduled inside the skipped stretch
    // is still counted from its own frame.
    for (auto& [id, voice] : _voices) voice.Skip(frames, _clock);
    AdvanceClock(frames);
}

// The count of started voices is kept, so an id from before the reset cannot match a later voice.
// Exposed names stay valid too.
void AudioMixer::Reset() {
    const std::scoped_lock lock(_mutex);
    _voices.clear();
    _buses = {};
    _clock = 0;
    _limiterGain = 1.f;
}

void AudioMixer::MixBus(AudioBus id, std::span<AudioFrame> out) {
    _busFrames.assign(out.size(), {});
    for (auto& [voiceId, voice] : _voices) {
        if (voice.Bus() == id) voice.Mix(_busFrames, _clock);
    }

    Bus& bus = _buses[IndexOf(id)];
    bus.filter.Process(_busFrames, bus.cutoff);
    const float target = bus.volume <= kSilence ? 0.f : GainFromDecibels(bus.volume);
    for (std::size_t i = 0; i < out.size(); ++i) {
        bus.gain += (target - bus.gain) * kBusGlide;
        // The glide covers a share of what remains and would only creep towards 0, so the last
        // trace is cut off.
        if (target == 0.f && bus.gain < kInaudibleGain) bus.gain = 0.f;
        out[i] += _busFrames[i] * bus.gain;
    }
}

void AudioMixer::Limit(std::span<AudioFrame> frames) {
    for (AudioFrame& frame : frames) {
        // Recovery comes before the test, so the gain that is tested is the one applied. A peak of
        // 1.68 sets the gain to 0.5 at once, which brings that very frame down to 0.84.
        _limiterGain += (1.f - _limiterGain) * kLimiterRecovery;
        if (frame.Peak() * _limiterGain > kCeiling) _limiterGain = kCeiling / frame.Peak();
        frame = frame * _limiterGain;
    }
}

void AudioMixer::AdvanceClock(std::int64_t frames) {
    _clock += frames;
    std::erase_if(_voices, [](const auto& entry) { return entry.second.IsFinished(); });
}

}  // namespace engine
