/// What an Animator plays: named states of keyframed fields, and the rules for moving between them.
///
/// A controller is a JSON file under "Animations/"; docs/animation.md describes the format.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/tween/Ease.h"

namespace engine {

struct AnimationKey {
    float time = 0.f;             ///< Seconds into the state.
    Ease ease = Ease::Linear;     ///< Of the way from the key before to this one.
    const Json* value = nullptr;  ///< Inside the controller's document; its type is known only once it has a field.
};

struct AnimationTrack {
    std::string target;    ///< Such as "Glow:SpriteRenderer.color.a".
    std::string selector;  ///< The int parameter that picks one of `cases`; empty when there is only one.
    std::vector<std::vector<AnimationKey>> cases;
};

struct AnimationEvent {
    float time = 0.f;
    const Json* call = nullptr;  ///< A binding, as a scene would write it.
};

struct AnimationState {
    std::string name;
    float length = 0.f;  ///< Seconds.
    bool loop = false;
    float blend = 0.f;        ///< Seconds over which the fields move from where they were into this state.
    std::optional<int> next;  ///< The state that follows when this one has played through.
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

/// Int and bool parameters by name; a bool is 0 or 1.
using AnimatorParameters = std::map<std::string, int, std::less<>>;

struct AnimationTransition {
    std::vector<int> from;  ///< Empty for any state.
    int to = 0;
    std::string trigger;
    AnimatorParameters when;    ///< Each must have this value.
    AnimatorParameters unless;  ///< None may have this value.
};

class AnimatorController {
public:
    /// Null when there is no such file; throws `ResourceError` for a broken one. Shared while anything holds it.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);

    /// `name` is for messages. Throws `ResourceError`.
    AnimatorController(std::string name, Json document);
    ~AnimatorController();

    const std::string& Name() const { return _name; }
    const AnimatorParameters& Defaults() const { return _defaults; }
    /// The first is the one an animator starts in.
    const std::vector<AnimationState>& States() const { return _states; }
    const std::vector<AnimationTransition>& Transitions() const { return _transitions; }
    std::optional<int> FindState(std::string_view name) const;

private:
    void Read();
    void ReadState(AnimationState& state, const Json& json) const;
    AnimationTransition ReadTransition(const Json& json) const;
    int StateNamed(const Json& name) const;

    std::string _name;
    std::unique_ptr<const Json> _document;
    AnimatorParameters _defaults;
    std::vector<AnimationState> _states;
    std::vector<AnimationTransition> _transitions;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
