/// The game's namespace, which speaks the engine's vocabulary without a prefix.
#pragma once

#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace game {
using namespace engine;
}
