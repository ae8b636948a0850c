/*
 * Ties the tracks of a controller's states to real fields once, on construction, and from then on
 * writes key values into them. States that animate the same field share one channel, which
 * remembers the field's value from before the animation and from the last entry. A state has to be
 * entered before it is posed, as posing blends away from the values recorded on entry. State
 * numbers are those of the controller, so both lists keep the same order.
 */
#include "engine/animation/AnimationRig.h"

#include <nlohmann/json.hpp>

#include "engine/base/Resources.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/ValueReader.h"

namespace engine {

AnimationRig::AnimationRig(const AnimatorController& controller, Object& root) {
    for (const AnimationState& state : controller.States()) {
        try {
            _states.push_back(Bind(state, root));
        } catch (const ResourceError& failure) {
            throw ResourceError(fmt::format("{}, state {}: {}", controller.Name(), state.name, failure.what()));
        }
    }
}

AnimationRig::State AnimationRig::Bind(const AnimationState& source, Object& root) {
    State state;
    for (const AnimationTrack& track : source.tracks) {
        const std::optional<AnimatedField> field = AnimatedField::Find(root, track.target);
        if (!field) {
            Log::Warning("[Animator] {} has nothing for the track \"{}\"", root.Path(), track.target);
            continue;
        }
        // The track stores an index rather than a pointer, because later tracks may still grow
        // `_channels` and move its elements.
        Track& bound = state.tracks.emplace_back(Track{ChannelOf(*field), track.selector});
        for (const auto& keys : track.cases) {
            // A case without keys still takes its place, so that the selector's value keeps
            // matching the position.
            std::vector<Key>& boundKeys = bound.cases.emplace_back();
            for (const AnimationKey& key : keys) {
                boundKeys.push_back({key.time, key.ease, ReadValue(*key.value, field->Type(), &root)});
            }
        }
    }
    using Calls = std::vector<Binding>;
    for (const AnimationEvent& event : source.events) {
        Calls calls;
        FieldCodec<Calls>::Unpack(ReadValue(*event.call, TypeOf<Calls>(), &root), calls);
        // One event may unpack into several bindings; each is stored under the same time, in
        // order.
        for (const Binding& call : calls) state.events.emplace_back(event.time, call);
    }
    return state;
}

size_t AnimationRig::ChannelOf(const AnimatedField& field) {
    // When nothing matches, the index equals the size, which is where the new channel lands: with
    // two channels, a new field gets index 2.
    const size_t index = std::ranges::find(_channels, field, &Channel::field) - _channels.begin();
    if (index == _channels.size()) _channels.push_back({field});
    return index;
}

void AnimationRig::Enter(int state) {
    _state = state;
    const std::vector<Track>& tracks = _states[state].tracks;
    const auto isAnimated = [&](size_t index) { return std::ranges::count(tracks, index, &Track::channel) > 0; };
    // Letting go comes first, as a whole value and one of its axes are separate channels.
    for (size_t index = 0; index < _channels.size(); ++index) {
        // Taking `rest` out leaves it empty, so the next state to animate the field records a
        // fresh one.
        if (!isAnimated(index)) _channels[index].field.Set(std::exchange(_channels[index].rest, {}));
    }
    for (const Track& track : tracks) {
        Channel& channel = _channels[track.channel];
        channel.held = nullptr;
        channel.entered = channel.field.Get();
        // Moving between two states that both animate the field keeps the older value. If alpha
        // was 1 and the last state left it at 0.3, `entered` is 0.3 and `rest` stays 1.
        if (channel.rest.IsEmpty()) channel.rest = channel.entered;
    }
}

void AnimationRig::Pose(float time, float weight, const AnimatorParameters& parameters) {
    for (const Track& track : _states[_state].tracks) {
        const auto selector = track.selector.empty() ? parameters.end() : parameters.find(track.selector);
        const int choice = selector == parameters.end() ? 0 : selector->second;
        // A selector outside the cases, or a case without keys, writes nothing. A missing
        // parameter picks case 0.
        if (choice >= 0 && choice < std::ssize(track.cases) && !track.cases[choice].empty()) {
            Write(_channels[track.channel], track.cases[choice], time, weight);
        }
    }
}

void AnimationRig::Write(Channel& channel, const std::vector<Key>& keys, float time, float weight) {
    // Needs sorted keys and at least one. With keys at 0, 0.5 and 1, time 0.5 finds the key at 1
    // as `next` and the one at 0.5 as current. Before the first key, the first one applies.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& key = next == keys.begin() ? *next : *std::prev(next);
    const bool moving = next != keys.begin() && next != keys.end() && CanBlend(key.value);
    const bool blendingIn = weight < 1.f && CanBlend(channel.entered);
    if (!moving && !blendingIn) {
        // Comparing key addresses works because the keys stay where they are once the rig is
        // built.
        if (std::exchange(channel.held, &key) != &key) channel.field.Set(key.value);
        return;
    }
    Value value = key.value;
    // The ease is that of the key being approached. From 0 at 0 s to 10 at 2 s, linear, time 0.5
    // gives 2.5. The span is never zero, as `next` is later than `time` and `key` is not.
    if (moving) value = Blend(value, next->value, Eased(next->ease, InverseLerp(key.time, next->time, time)));
    channel.field.Set(blendingIn ? Blend(channel.entered, value, weight) : value);
    // The field now lies off any exact key, so the next key that holds still must be written
    // again.
    channel.held = nullptr;
}

std::vector<Binding> AnimationRig::EventsBetween(double from, double to) const {
    std::vector<Binding> calls;
    for (const auto& [time, call] : _states[_state].events) {
        // The half-open range lets successive steps share a bound without running an event twice.
        if (time >= from && time < to) calls.push_back(call);
    }
    return calls;
}

}  // namespace engine
