/// How the process keeps the memory that it frees.
#pragma once

namespace engine::Memory {

/// Has each large block mapped on its own and handed back to the system as soon as it is freed. Without a graphics
/// card, pictures live in main memory; by default the allocator keeps the room of those a scene lets go for reuse, so
/// that over a long game it holds on to the most that any mix of scenes ever asked for. Call it once, at the start.
void HandBackLargeBlocks();

}  // namespace engine::Memory
