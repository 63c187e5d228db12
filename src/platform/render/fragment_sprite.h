#pragma once
// Broken things keep their look: every fragment a fracturer makes draws its own cut of the
// original's sprite, a textured mesh over the fragment's polygon in the original's colour, flip
// and sorting order, so the pieces show the bricks and windows they were.
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace rd {

class Object;
class SpriteRenderer;

// The fragment's pieces (convex, counter-clockwise, fragment-local) cut to the sprite's rectangle
// and fanned into triangles, each point's uv the place it had on the sprite. `offset` takes
// fragment-local points into the original's local space.
Mesh fragmentMesh(const SpriteRenderer& look, Vec2 offset, const std::vector<std::vector<Vec2>>& localPieces);

// Gives `fragment` a MeshFilter and MeshRenderer cut from the SpriteRenderer on `original`;
// nothing when the original draws no sprite of its own.
void drawFragmentLikeOriginal(const Object& original, Object& fragment,
                              const std::vector<std::vector<Vec2>>& localPieces);

// Makes every fracture from now on call drawFragmentLikeOriginal for its fragments.
void installFragmentSprites();

}  // namespace rd
