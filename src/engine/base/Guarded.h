/// Runs a hook or callback so that its failure is logged and the frame goes on.
#pragma once

#include <exception>
#include <string_view>

#include "engine/base/Log.h"

namespace engine {

/// `what` names the caller's kind of work in the error, such as "a tween's callback".
template <class Call>
void Guarded(std::string_view what, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        Log::Error("{} (in {})", failure.what(), what);
    }
}

}  // namespace engine
