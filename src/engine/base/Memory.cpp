#include "engine/base/Memory.h"

#include <malloc.h>

namespace engine::Memory {
namespace {

/// A picture of 512 by 512 and more. The buffers that each frame asks for and frees again are smaller and stay for
/// reuse: mapped fresh every frame, they cost a twelfth of the frame without a graphics card.
constexpr int kLargeBlockBytes = 1 << 20;

}  // namespace

void HandBackLargeBlocks() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
}

}  // namespace engine::Memory
