#pragma once
// Collects consecutive triangles that share a texture and hands them to SDL in one call.
// Textured triangles too large for SDL's software renderer are cut smaller (see raster_limit.h).
// Untextured triangles that are all opaque are drawn without blending: SDL's software renderer
// blends a coloured triangle through a temporary surface the size of its bounding box.
#include "platform/render/vertex.h"

#include <SDL.h>

#include <vector>

namespace rd {

class DrawBatch {
public:
  // Appends `count` triangles' worth of vertices (a list: every three make one triangle).
  void addTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const Vertex* vertices, int count);
  // Appends the quad a-b-c-d (in winding order) as two triangles.
  void addQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Vertex (&corners)[4]);
  void flush(SDL_Renderer* renderer);
  int flushes() const { return flushes_; }
  void resetCount() { flushes_ = 0; }

private:
  void switchTo(SDL_Renderer* renderer, SDL_Texture* texture, bool opaque, int newVertices);
  void push(const Vertex& v);

  static constexpr int kMaxVertices = 1 << 15;
  SDL_Texture* texture_ = nullptr;
  bool opaque_ = false;  // untextured and every vertex fully opaque
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Vertex> fitted_;  // textured triangles cut to sizes SDL's software renderer can map
  int flushes_ = 0;
};

}  // namespace rd
