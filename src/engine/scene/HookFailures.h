/// While one lives, a component's hook that fails is kept here instead of logged: for a builder that must know whether
/// what it made works, and say so in its own words.
#pragma once

#include <exception>
#include <optional>
#include <string>

namespace engine {

class HookFailures {
public:
    struct Failure {
        std::string component;  ///< The class whose hook failed.
        std::exception_ptr cause;
    };

    HookFailures();
    ~HookFailures();
    HookFailures(const HookFailures&) = delete;
    HookFailures& operator=(const HookFailures&) = delete;

    /// The innermost that lives; null when hooks' failures go to the log.
    static HookFailures* Current() { return current; }

    void Keep(std::string component, std::exception_ptr cause);
    /// The first failure since this began; later ones mostly follow from it.
    const std::optional<Failure>& First() const { return _first; }

private:
    static inline HookFailures* current = nullptr;
    HookFailures* _outer;
    std::optional<Failure> _first;
};

}  // namespace engine
