#pragma once
/// Turns plain SVG text into pictures. A document that cannot be drawn throws.

#include <string_view>

#include "common/Picture.h"

namespace tools {

/// A rectangle in a drawing's own units, y down.
struct SvgBox {
    double x = 0, y = 0, width = 0, height = 0;
};

/// Draws the document's viewBox into a picture of the given size, with its colour bled into the clear pixels.
Picture RenderSvg(std::string_view svg, int width, int height);

/// The area that a document without a viewBox paints on, strokes and filters included.
SvgBox MeasureSvg(std::string_view svg);

}  // namespace tools
