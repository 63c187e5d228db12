#pragma once
// Colliders that follow a sprite's outline: the sprite's alpha is traced into closed paths
// (marching squares), each simplified to a few dozen points, and handed to a polygon collider.
// Holes in the sprite are left solid.
//
// The physics layer does not read sprites itself: the render layer installs a pixel source that
// tells it the pixels of an object's sprite.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/physics/geometry/path.h"

namespace rd {

class Object;

struct SpritePixels {
  std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
  int width = 0;
  int height = 0;
  float pixelsPerUnit = 100.0f;
  Vec2 pivot{0.5f, 0.5f};  // fraction of the size from the bottom-left corner
};

// The pixels of the sprite an object shows, or nothing when it shows none.
using SpritePixelSource = std::function<std::optional<SpritePixels>(const Object&)>;
void setSpritePixelSource(SpritePixelSource source);
std::optional<SpritePixels> spritePixelsOf(const Object& object);

struct OutlineOptions {
  std::uint8_t alphaThreshold = 128;  // solid from this alpha up
  std::size_t maxPointsPerPath = 32;
  float tolerance = 0.75f;            // pixels a simplified outline may stray from the traced one
  float minArea = 16.0f;              // square pixels; specks smaller than this are dropped
};

// Counter-clockwise paths in the sprite's local units (pivot at the origin, y up); empty when the
// image is empty or has no solid pixels.
std::vector<geometry::Path> outlineFromPixels(const SpritePixels& pixels, const OutlineOptions& options = {});

// Gives its object a polygon collider shaped like the object's sprite when it wakes up (with
// runInPlayMode), and again whenever generate() is called after the sprite changed.
class OutlineColliderGenerator : public Component {
public:
  static void describe(TypeBuilder<OutlineColliderGenerator>& t);

  // Builds the paths now; false (with one log line) when the object has no readable sprite.
  bool generate();

  void awake() override;

private:
  bool runInPlayMode_ = true;
  int alphaThreshold_ = 128;   // 0..255
  int maxPointsPerPath_ = 32;
  float tolerance_ = 0.75f;    // pixels
};

}  // namespace rd
