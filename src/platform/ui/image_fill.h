#pragma once
// The triangles of an image filled part way: from the left (horizontal), from the bottom
// (vertical), or clockwise from twelve o'clock (radial), with texture coordinates that show the
// matching part of the sprite.
#include <vector>

#include "platform/render/vertex.h"

namespace rd {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Triangles (three vertices each) covering `amount` (0..1) of `rect`, all coloured `color`.
std::vector<Vertex> fillTriangles(const Rect& rect, FillMethod method, float amount, const Color& color);

}  // namespace rd
