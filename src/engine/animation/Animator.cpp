/*
 * Steps the animators once a frame. A step settles which state to be in, tells the rig if one was
 * entered, advances the time, poses the fields and then runs the events that were passed. Entering
 * a state only notes it down, so calls from scripts take effect on the rig at the next step. The
 * rig is built on the first step after a controller is set, and an exception from a step disables
 * that animator alone.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationRig.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::vector<Ref<Animator>> animators;

const FrameTask stepTask{Phase::Animators, &Animator::StepAll};

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::Controller, &Animator::SetController)
        .Add("speed", &Animator::_speed)
        .Add("unscaled", &Animator::_unscaled)
        .Add("randomStart", &Animator::_randomStart)
        .Action("SetTrigger", &Animator::Trigger);
}

void Animator::OnCreate() {
    animators.emplace_back(this);
    // Sets the time without going through `Enter`, as the first state is already marked as just
    // entered. Events before the random start are not run.
    if (_randomStart && _controller) _time = Random::Value() * State().length;
}

void Animator::OnDisable() {
    // An object that is still active means that only the component was disabled, and then the pose
    // and the state are held.
    if (GetObject()->IsActiveInScene()) return;
    _triggers.clear();
    Enter(0);
}

void Animator::SetController(AnimatorControllerPtr controller) {
    _controller = std::move(controller);
    // The rig is bound to the old controller's states, so the next step must build another.
    _rig = nullptr;
    Enter(0);
    // `insert` leaves existing names alone: a parameter set to 2 earlier stays 2 even if the new
    // default is 0.
    if (_controller) _parameters.insert(_controller->Defaults().begin(), _controller->Defaults().end());
}

void Animator::SetInteger(std::string_view name, int value) {
    _parameters.insert_or_assign(std::string(name), value);
}

int Animator::GetInteger(std::string_view name) const {
    const auto parameter = _parameters.find(name);
    // A parameter that was never set counts as 0, also in the conditions of transitions.
    return parameter == _parameters.end() ? 0 : parameter->second;
}

void Animator::SetTrigger(std::string_view name) {
    // Removing it first keeps each trigger in the list once, at the place of its latest setting.
    ResetTrigger(name);
    _triggers.emplace_back(name);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const std::optional<int> index = _controller ? _controller->FindState(state) : std::nullopt;
    if (!index) return Log::Error("[Animator] {} has no state \"{}\"", GetObject()->Path(), state);
    Enter(*index, normalizedTime * _controller->States()[*index].length);
}

bool Animator::IsInState(std::string_view state) const {
    return _controller && State().name == state;
}

float Animator::NormalizedTime() const {
    if (!_controller) return 0.f;
    // The time is not wrapped, so 5 s in a looping state of 2 s gives 2.5. A state without length
    // counts as played through.
    return State().length > 0.f ? static_cast<float>(_time / State().length) : 1.f;
}

void Animator::StepAll() {
    std::erase(animators, nullptr);
    // Walks a copy, since a setter or an event may create animators and grow the list. For the
    // same reason each one is checked just before its turn.
    for (const Ref<Animator>& animator : std::vector(animators)) {
        if (!animator || !animator->IsRunning() || !animator->_controller) continue;
        try {
            animator->Step();
        } catch (const std::exception& failure) {
            Log::Error("{} (in an animator)", failure.what());
            // Keeps the same failure from coming back every frame. The animator may have been
            // destroyed during its own step, hence the check.
            if (animator) animator->SetEnabled(false);
        }
    }
}

void Animator::Step() {
    if (!_rig) _rig = std::make_shared<AnimationRig>(*_controller, *GetObject());
    TakeTransitions();
    // Both are held here, because a field's setter or an event may swap the controller.
    const auto rig = _rig;
    const auto controller = _controller;
    if (std::exchange(_justEntered, false)) rig->Enter(_state);

    const AnimationState& state = State();
    const double before = _time;
    // Time never runs backwards; a negative speed acts like 0.
    _time += std::max(_speed, 0.f) * (_unscaled ? Time::UnscaledDelta() : Time::Delta());
    // Collected before posing, while `_rig` and `_state` still belong together, but run after it,
    // so that handlers find the fields already posed.
    const std::vector<Binding> events = PassEvents(before, _time);

    const double time = state.loop ? std::fmod(_time, state.length) : _time;
    // Uses the unwrapped time, so that a looping state blends in once and not on each pass.
    const float weight = state.blend > 0.f ? Eased(kDefaultEase, static_cast<float>(_time) / state.blend) : 1.f;
    rig->Pose(static_cast<float>(time), weight, _parameters);
    for (const Binding& event : events) event();
}

void Animator::TakeTransitions() {
    // A copy, because `ResetTrigger` changes the list. Each trigger is tried from the state that
    // the one before led to, so two can carry the animator through two states in one step. One
    // that fits no transition stays set.
    for (const std::string& trigger : std::vector(_triggers)) {
        if (const AnimationTransition* transition = FindTransition(trigger)) {
            ResetTrigger(trigger);
            Enter(transition->to);
        }
    }
    if (const AnimationTransition* transition = FindTransition("")) {
        // `next` comes last, and not for a state that has yet to be posed. The time must exceed
        // the length, not just reach it, so that an event at the very end has been run before the
        // state is left.
        Enter(transition->to);
    } else if (State().next && !_justEntered && _time > State().length) {
        Enter(*State().next);
    }
}

const AnimationTransition* Animator::FindTransition(std::string_view trigger) const {
    const auto holds = [this](const auto& condition) { return GetInteger(condition.first) == condition.second; };
    // The first transition that fits wins, so their order in the file is their priority.
    for (const AnimationTransition& transition : _controller->Transitions()) {
        if (transition.trigger != trigger) continue;
        if (!transition.from.empty() && std::ranges::count(transition.from, _state) == 0) continue;
        // A trigger may start its state over, but a condition that goes on holding must not.
        if (trigger.empty() && transition.to == _state) continue;
        if (std::ranges::all_of(transition.when, holds) && std::ranges::none_of(transition.unless, holds)) {
            return &transition;
        }
    }
    return nullptr;
}

void Animator::Enter(int state, double time) {
    _state = state;
    _time = time;
    _justEntered = true;
}

std::vector<Binding> Animator::PassEvents(double from, double to) const {
    const AnimationState& state = State();
    if (state.events.empty()) return {};
    if (!state.loop) return _rig->EventsBetween(from, to);

    std::vector<Binding> events;
    // Goes through each pass that the step touches, with the bounds shifted into that pass. With a
    // length of 2, a step from 1.9 to 2.1 asks for 1.9 to 2.1 and then for -0.1 to 0.1, which
    // catches an event at 0. A step longer than the state runs its events once per pass.
    for (double start = std::floor(from / state.length) * state.length; start < to; start += state.length) {
        std::ranges::copy(_rig->EventsBetween(from - start, to - start), std::back_inserter(events));
    }
    return events;
}

}  // namespace engine
