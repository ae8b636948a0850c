/// The one rule for moving drawing from one render target to another.
#pragma once

namespace engine {

/// Waits until what has been drawn so far is on its target. Call it before binding another framebuffer.
///
/// Without a graphics card, every stretch of drawing into one target becomes a batch of work of its own, which
/// holds on to each picture that it drew and keeps it alive, even deleted, until the rasterizer takes that batch up
/// again. It takes up the first idle one, so a batch begun while the last was still being drawn is only taken up
/// again in a frame as busy, which may never come: the pictures of a whole scene stayed in memory long after the
/// game had let them go. Drawn one after the other, every stretch is the same batch. On the frames measured it costs
/// no time, since the passes of a frame mostly read what the pass before them drew and wait for it anyway.
void FinishBeforeSwitchingTarget();

}  // namespace engine
