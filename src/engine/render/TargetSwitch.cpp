/*
 * Holds the calling thread until the graphics driver has completed every command issued so far.
 */
#include "engine/render/TargetSwitch.h"

#include <GLES3/gl3.h>

namespace engine {

void FinishBeforeSwitchingTarget() {
    glFinish();
}

}  // namespace engine
