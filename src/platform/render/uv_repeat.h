#pragma once
// SDL clamps texture coordinates to the texture, so a texture that repeats across a mesh is drawn
// by cutting each triangle along the integer lines of its texture coordinates and moving every piece
// into the 0..1 square.
#include "platform/render/vertex.h"

#include <span>
#include <vector>

namespace rd {

// Most texture cells one triangle may span; a larger one is drawn with clamped coordinates instead.
inline constexpr int kMaxRepeatCells = 4096;

// Appends `triangles` (a list: every three vertices make one) to `out` with all coordinates in 0..1.
void splitAtTextureRepeats(std::span<const Vertex> triangles, std::vector<Vertex>& out);

}  // namespace rd
