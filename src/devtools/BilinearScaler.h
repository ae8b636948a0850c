/// Scales a picture to any size by weighing the four nearest pixels, as the background saver's large copy needs.
#pragma once

#include "core/Prelude.h"
#include "engine/render/Bitmap.h"

namespace game::BilinearScaler {

/// Pixel centres line up: the corners of the new picture sample the corners of the old. Colours are weighed by
/// alpha, so that clear pixels lend no colour to their neighbours' edges. An empty size gives an empty picture.
Bitmap Scale(const Bitmap& source, IVec2 size);

/// The size that a picture of `size` takes at `height` pixels high, its width cut down to whole pixels.
IVec2 SizeAtHeight(IVec2 size, int height);

}  // namespace game::BilinearScaler
