#pragma once
// Base of everything the render module draws in the scene: sprites, lines, meshes, particles.
// Drawn in ascending sorting order, then far to near (larger z first), then in creation order.
#include "platform/core/component.h"
#include "platform/render/affine.h"

#include <cstdint>
#include <vector>

namespace rd {

class Renderer;

struct DrawContext {
  Renderer& renderer;
  Affine2 worldToScreen;
  float pixelsPerUnit;  // screen pixels per world unit
};

class Drawable : public Component {
public:
  Drawable();
  ~Drawable() override;

  int sortingOrder = 0;  // higher draws over lower

  // Draws with the object's current transform; called only while active and enabled.
  virtual void draw(const DrawContext& context) = 0;

  std::uint64_t sequence() const { return sequence_; }
  // Every drawable alive in the process, in no particular order.
  static const std::vector<Drawable*>& all();

private:
  std::uint64_t sequence_;
  size_t slot_;
};

}  // namespace rd
