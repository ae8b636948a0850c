/*
 * Nests collectors as a linked stack, so they must be destroyed in reverse order of their
 * construction.
 */
#include "engine/scene/HookFailures.h"

namespace engine {

HookFailures::HookFailures() : _outer(current) {
    current = this;
}

HookFailures::~HookFailures() {
    current = _outer;
}

void HookFailures::Keep(std::string component, std::exception_ptr cause) {
    if (!_first) _first = Failure{std::move(component), std::move(cause)};
}

}  // namespace engine
