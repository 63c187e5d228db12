/*
 * Queues vertices and indices until the texture, the blending choice or the vertex budget forces a
 * change, then sends the queue to SDL in one geometry call. Both add methods run switchTo before
 * they read the vertex count as their index base, because a flush inside it empties the queue. The
 * last batch stays queued until flush is called, so drawing has to end with one.
 */
#include "platform/render/detail/draw_batch.h"

#include "platform/render/detail/sdl_color.h"
#include "platform/render/raster_limit.h"

namespace rd {

namespace {

// Tests the rounded byte rather than the float: alpha 0.999 gives 254.7, rounds to 255 and counts
// as opaque.
bool allOpaque(const Vertex* vertices, int count) {
  for (int i = 0; i < count; ++i)
    if (toByte(vertices[i].color.a) != 255) return false;
  return true;
}

glm::ivec2 texelSize(SDL_Texture* texture) {
  glm::ivec2 size{0, 0};
  SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

// A quad whose top and bottom edges are level and sides plumb: SDL's software renderer copies it
// as a rectangle rather than mapping its triangles, so its size does not matter.
bool upright(const Vertex (&c)[4]) {
  return c[0].position.y == c[1].position.y && c[2].position.y == c[3].position.y &&
         c[0].position.x == c[3].position.x && c[1].position.x == c[2].position.x;
}

}  // namespace

void DrawBatch::switchTo(SDL_Renderer* renderer, SDL_Texture* texture, bool opaque, int newVertices) {
  // The flush has to come before the new texture and blending are stored, since it draws the
  // queued triangles with the old ones. One addition larger than kMaxVertices is not divided; it
  // becomes a batch of its own.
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
  count -= count % 3;
  if (texture) {
    fitted_.clear();
    splitForSoftwareRaster({vertices, static_cast<size_t>(count)}, texelSize(texture), fitted_);
    // From here the input is the cut list, whose length can differ from the caller's, so count is
    // read again before switchTo checks the budget.
    vertices = fitted_.data();
    count = static_cast<int>(fitted_.size());
  }
  switchTo(renderer, texture, !texture && allOpaque(vertices, count), count);
  int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < count; ++i) {
    push(vertices[i]);
    indices_.push_back(base + i);
  }
}

void DrawBatch::addQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Vertex (&corners)[4]) {
  if (texture && !upright(corners)) {
    glm::ivec2 texels = texelSize(texture);
    // Each half of a turned or skewed quad is tested; if either is too large, both go through
    // addTriangles as six separate vertices.
    if (!fitsSoftwareRaster(corners[0], corners[1], corners[2], texels) ||
        !fitsSoftwareRaster(corners[0], corners[2], corners[3], texels)) {
      const Vertex triangles[6] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
      addTriangles(renderer, texture, triangles, 6);
      return;
    }
  }
  switchTo(renderer, texture, !texture && allOpaque(corners, 4), 4);
  int base = static_cast<int>(vertices_.size());
  for (const Vertex& v : corners) push(v);
  // The two halves share corners 0 and 2, so four vertices are enough: with base 8 the indices are
  // 8, 9, 10, 8, 10, 11.
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void DrawBatch::flush(SDL_Renderer* renderer) {
  // An empty queue returns before the counter, so flushes_ counts only real draw calls.
  if (indices_.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer, opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++flushes_;
  vertices_.clear();
  indices_.clear();
}

}  // namespace rd
