#pragma once
// Traces the alpha of an RGBA image into closed outlines (marching squares over pixel centres).
#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/geometry/path.h"

namespace rd::geometry {

// A view of 8-bit RGBA pixels, rows top to bottom. stride is the bytes from one row to the next.
struct RgbaView {
  std::span<const std::uint8_t> pixels;
  int width = 0;
  int height = 0;
  int stride = 0;  // 0 means width * 4
};

struct TraceOptions {
  std::uint8_t alphaThreshold = 128;  // a pixel is solid when its alpha is at least this
  float minArea = 2.0f;               // loops smaller than this (pixels squared) are noise
};

// Outlines in pixel coordinates: x right, y down, (0, 0) the top-left corner of the image.
// Outer loops enclose solid pixels; holes are the empty regions inside them. Orientation is not
// promised: convert to y-up units first, then makeCounterClockwise.
struct TracedOutline {
  std::vector<Path> outlines;
  std::vector<Path> holes;
};

// An image of the wrong size for its buffer gives an empty result.
TracedOutline traceOutline(const RgbaView& image, const TraceOptions& options = {});

}  // namespace rd::geometry
