/*
 * Turns a JSON document into states, transitions and default parameters, and shares the result
 * between all who load the same path. Keys and events are not converted here: they point into the
 * document, which the controller therefore owns for its whole life. State names become indexes
 * while reading, so states are listed before anything refers to them. Unknown keys, eases and
 * state names stop the load with an error that carries the controller's name.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/base/Names.h"
#include "engine/base/Resources.h"

namespace engine {
namespace {

constexpr float kDefaultFramesPerSecond = 12.f;

const Json& Member(const Json& json, const char* key) {
    // Static, as callers keep the reference. Being an empty object, it lets them loop over an
    // optional member without checking for it.
    static const Json kNothing = Json::object();
    return json.contains(key) ? json[key] : kNothing;
}

void RefuseUnknownKeys(const Json& json, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : json.items()) {
        // A misspelt key would otherwise be ignored without a word.
        if (std::ranges::find(known, key) == known.end()) throw ResourceError(fmt::format("unknown key \"{}\"", key));
    }
}

Ease EaseNamed(std::string_view name) {
    const std::optional<Ease> ease = EnumValue<Ease>(name);
    if (!ease) throw ResourceError(fmt::format("unknown ease \"{}\"", name));
    return *ease;
}

/// From "0.5" or "0.5 OutBack".
AnimationKey ReadKey(std::string_view label, Ease ease, const Json& value) {
    AnimationKey key{.ease = ease, .value = &value};
    const char* end = label.data() + label.size();
    const auto [rest, error] = std::from_chars(label.data(), end, key.time);
    if (error != std::errc()) throw ResourceError(fmt::format("\"{}\" is not a time", label));
    // `rest` is at the separator, and one character is skipped: "0.5 OutBack" gives time 0.5 and
    // the ease "OutBack". A label that ends after the number keeps the ease passed in.
    if (rest != end) key.ease = EaseNamed({rest + 1, end});
    return key;
}

/// Raises `length` to the time that the keys need.
std::vector<AnimationKey> ReadKeys(const Json& json, float& length) {
    std::vector<AnimationKey> keys;
    // A bare value, which includes an array, is a single key at time 0 and holds for the whole
    // state without adding to its length.
    if (!json.is_object()) return {{.value = &json}};
    if (json.contains("frames")) {
        RefuseUnknownKeys(json, {"frames", "fps"});
        const float rate = json.value("fps", kDefaultFramesPerSecond);
        // The size before the push numbers the frame: at 10 fps, three frames start at 0, 0.1 and
        // 0.2.
        for (const Json& frame : json["frames"]) keys.push_back({.time = keys.size() / rate, .value = &frame});
        // Counts the last frame's own duration too, so those three frames need 0.3 s and not 0.2.
        length = std::max(length, keys.size() / rate);
        return keys;
    }
    const Ease ease = EaseNamed(json.value("ease", "Linear"));
    for (const auto& [label, value] : json.items()) {
        // "ease" sits among the time labels as the default for the keys that name none.
        if (label != "ease") keys.push_back(ReadKey(label, ease, value));
    }
    // Labels are text, so their order need not be that of time: "10" sorts before "2". The rig's
    // search depends on this order.
    std::ranges::stable_sort(keys, {}, &AnimationKey::time);
    if (!keys.empty()) length = std::max(length, keys.back().time);
    return keys;
}

AnimationTrack ReadTrack(std::string target, const Json& json, float& length) {
    if (!json.contains("by")) return {.target = std::move(target), .cases = {ReadKeys(json, length)}};
    AnimationTrack track{.target = std::move(target), .selector = json["by"]};
    // The length grows to fit the longest case, whichever one is picked later.
    for (const Json& keys : json.at("cases")) track.cases.push_back(ReadKeys(keys, length));
    return track;
}

AnimatorParameters ReadParameters(const Json& json) {
    AnimatorParameters parameters;
    for (const auto& [name, value] : json.items()) {
        // A bool becomes 0 or 1; a value that is not a number throws.
        parameters[name] = value.is_boolean() ? value.get<bool>() : value.get<int>();
    }
    return parameters;
}

/// A file may be another one with some words changed: {"like": "Animations/BlueBee", "replace": {"Blue": "Red"}}.
Json ReadDocument(const std::string& path) {
    Json document = Resources::ReadJson(path);
    if (!document.contains("like")) return document;
    // The other file is read as it is, so its own "like" is not followed; it would be refused as
    // an unknown key.
    std::string text = Resources::ReadJson(document["like"].get<std::string>()).dump();
    for (const auto& [word, value] : Member(document, "replace").items()) {
        const auto& replacement = value.get_ref<const std::string&>();
        // Works on the whole text, so names and keys change as well as values. The search goes on
        // behind the inserted text; otherwise replacing "Bee" by "BigBee" would never end. An
        // empty word is skipped, as it would match everywhere.
        for (size_t at = 0; !word.empty() && (at = text.find(word, at)) != text.npos; at += replacement.size()) {
            text.replace(at, word.size(), replacement);
        }
    }
    return Json::parse(text);
}

}  // namespace

AnimatorControllerPtr AnimatorController::Load(const std::string& path) {
    // Weak, so the cache alone keeps no controller alive. An expired entry is read from the file
    // again and overwritten.
    static std::map<std::string, std::weak_ptr<const AnimatorController>> loaded;
    if (AnimatorControllerPtr controller = loaded[path].lock()) return controller;
    if (!Resources::Find(path, ".json")) return nullptr;
    auto controller = std::make_shared<const AnimatorController>(path, ReadDocument(path));
    // Reached only when reading succeeded, so a broken file is tried again at the next load.
    loaded[path] = controller;
    return controller;
}

AnimatorController::AnimatorController(std::string name, Json document)
    : _name(std::move(name)), _document(std::make_unique<Json>(std::move(document))) {
    try {
        Read();
    } catch (const std::exception& failure) {
        throw ResourceError(fmt::format("{}: {}", _name, failure.what()));
    }
}

// Defined here, where `Json` is a complete type, as deleting the document requires.
AnimatorController::~AnimatorController() = default;

std::optional<int> AnimatorController::FindState(std::string_view name) const {
    const auto state = std::ranges::find(_states, name, &AnimationState::name);
    // The position is what transitions, animators and the rig use to refer to a state.
    return state == _states.end() ? std::nullopt : std::optional<int>(state - _states.begin());
}

void AnimatorController::Read() {
    RefuseUnknownKeys(*_document, {"parameters", "states", "transitions"});
    _defaults = ReadParameters(Member(*_document, "parameters"));

    const Json& states = Member(*_document, "states");
    // Animators go to state 0 without checking, so there has to be one.
    if (states.empty()) throw ResourceError("no states");
    // All names first, since a state may lead to a later one.
    for (const auto& [name, json] : states.items()) _states.push_back({.name = name});
    // `ReadState` fills the elements in place, and the transitions follow once all names can be
    // found.
    for (AnimationState& state : _states) ReadState(state, states[state.name]);

    for (const Json& json : Member(*_document, "transitions")) _transitions.push_back(ReadTransition(json));
}

void AnimatorController::ReadState(AnimationState& state, const Json& json) const {
    RefuseUnknownKeys(json, {"length", "loop", "blend", "next", "tracks", "events"});
    for (const auto& [target, keys] : Member(json, "tracks").items()) {
        state.tracks.push_back(ReadTrack(target, keys, state.length));
    }
    for (const auto& [label, calls] : Member(json, "events").items()) {
        // Reuses the key parser for the time alone; an ease in the label has no effect.
        const float time = ReadKey(label, Ease::Linear, calls).time;
        state.events.push_back({time, &calls});
        state.length = std::max(state.length, time);
    }
    std::ranges::stable_sort(state.events, {}, &AnimationEvent::time);

    // A length given in the file wins over the one worked out from keys and events, even when it
    // is shorter.
    state.length = json.value("length", state.length);
    // Animators divide by the length of a looping state, so one without length must not loop.
    state.loop = json.value("loop", false) && state.length > 0.f;
    state.blend = json.value("blend", 0.f);
    if (json.contains("next")) state.next = StateNamed(json["next"]);
}

AnimationTransition AnimatorController::ReadTransition(const Json& json) const {
    RefuseUnknownKeys(json, {"from", "to", "on", "when", "unless"});
    AnimationTransition transition{.to = StateNamed(json.at("to")),
                                   .trigger = json.value("on", ""),
                                   .when = ReadParameters(Member(json, "when")),
                                   .unless = ReadParameters(Member(json, "unless"))};
    // A single name iterates as a list of one.
    for (const Json& name : Member(json, "from")) transition.from.push_back(StateNamed(name));
    return transition;
}

int AnimatorController::StateNamed(const Json& name) const {
    const std::optional<int> state = FindState(name.get<std::string>());
    if (!state) throw ResourceError(fmt::format("no state {}", name.dump()));
    return *state;
}

}  // namespace engine
