#include "engine/base/Memory.h"

#include <malloc.h>

namespace engine::Memory {
namespace {

/// The allocator's own first choice, which it would otherwise raise as it sees large blocks freed.
constexpr int kLargeBlockBytes = 128 << 10;

}  // namespace

void HandBackLargeBlocks() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
}

}  // namespace engine::Memory
