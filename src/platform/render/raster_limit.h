#pragma once
// SDL's software renderer maps a texture onto a triangle with 32-bit integer arithmetic: the product
// of the triangle's area (in its fixed-point units) and a texel coordinate must fit in an int. A
// large triangle over a large texture (a full-screen panel, say) overflows, samples far outside the
// texture and crashes. Such triangles are cut into smaller ones that map the same texels.
#include "platform/render/vertex.h"

#include <span>
#include <vector>

namespace rd {

// True when SDL's software renderer can map a texture of `texels` (width, height) onto the triangle.
bool fitsSoftwareRaster(const Vertex& a, const Vertex& b, const Vertex& c, glm::ivec2 texels);

// Appends `triangles` (a list: every three vertices make one) to `out`, each cut in four at its edge
// midpoints until it fits a texture of `texels`.
void splitForSoftwareRaster(std::span<const Vertex> triangles, glm::ivec2 texels, std::vector<Vertex>& out);

}  // namespace rd
