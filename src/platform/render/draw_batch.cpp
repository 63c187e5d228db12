/*
 * Gathers triangles that share a texture and blending mode into one vertex and index list, and
 * draws the list when either changes or the vertex budget would be passed. Input triangles are
 * queued at the size they come in. Indices are relative to the current list, so switchTo runs
 * before the base is taken.
 */
#include "platform/render/draw_batch.h"

namespace rd {

namespace {

bool allOpaque(const Vertex* vertices, int count) {
  for (int i = 0; i < count; ++i)
    if (toByte(vertices[i].color.a) != 255) return false;
  return true;
}

}  // namespace

void DrawBatch::switchTo(SDL_Renderer* renderer, SDL_Texture* texture, bool opaque, int newVertices) {
  if (texture != texture_ || opaque != opaque_ || static_cast<int>(vertices_.size()) + newVertices > kMaxVertices)
    flush(renderer);
  texture_ = texture;
  opaque_ = opaque;
}

void DrawBatch::push(const Vertex& v) {
  vertices_.push_back(SDL_Vertex{{v.position.x, v.position.y}, toSdl(v.color), {v.uv.x, v.uv.y}});
}

void DrawBatch::addTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const Vertex* vertices, int count) {
  if (count < 3) return;
  // Leftover vertices that make no whole triangle are dropped: 8 become 6.
  count -= count % 3;
  // A textured batch is always blended, whatever its vertex alpha, because its texels may be
  // transparent.
  switchTo(renderer, texture, !texture && allOpaque(vertices, count), count);
  int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < count; ++i) {
    push(vertices[i]);
    indices_.push_back(base + i);
  }
}

void DrawBatch::addQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Vertex (&corners)[4]) {
  switchTo(renderer, texture, !texture && allOpaque(corners, 4), 4);
  int base = static_cast<int>(vertices_.size());
  for (const Vertex& v : corners) push(v);
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void DrawBatch::flush(SDL_Renderer* renderer) {
  if (indices_.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer, opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++flushes_;
  // Clearing keeps the vectors' capacity, so later batches can fill them without allocating again.
  vertices_.clear();
  indices_.clear();
}

}  // namespace rd
