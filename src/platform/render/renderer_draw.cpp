// The Renderer's drawing calls: sprites, textures, triangles, rectangles, lines and text.
#include "platform/render/renderer.h"

#include "platform/render/detail/draw_batch.h"
#include "platform/render/uv_repeat.h"

#include <SDL.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace rd {
namespace {

// Lines thinner than a pixel would drop out in places; they are drawn one pixel wide.
constexpr float kMinLineWidth = 1.0f;
// A sharp corner's mitre is cut at this many half-widths so it does not spike out.
constexpr float kMaxMitre = 2.0f;
// Long segments go in pieces: SDL's software renderer walks each triangle's whole bounding box,
// which for a long diagonal line is mostly empty.
constexpr float kMaxPiecePixels = 48.0f;

// Texture coordinates of a quad's top-left, top-right, bottom-right and bottom-left corners.
constexpr glm::vec2 kUnitUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// A quarter turn that keeps the length: (1, 0) becomes (0, 1), and a zero vector stays zero, which
// drawPolyline relies on for missing neighbours.
glm::vec2 perpendicular(glm::vec2 v) { return {-v.y, v.x}; }

}  // namespace

// Tests the bounding box of the points, so a slanted shape whose box touches the visible area is
// kept even when the shape itself misses it. No points at all counts as hidden.
bool Renderer::culled(std::span<const glm::vec2> points) const {
  if (points.empty()) return true;
  glm::vec2 lo = points[0], hi = points[0];
  for (glm::vec2 p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return !visibleArea().overlaps(lo.x, lo.y, hi.x, hi.y);
}

// Pairs corners and uvs by index, so both must run in the same order round the quad as kUnitUvs.
// Callers do their culling first, as this counts the quad as drawn.
void Renderer::addQuad(SDL_Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
                       const Color& tint) {
  Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {corners[i], tint, uvs[i]};
  batch_->addQuad(renderer_.get(), texture, v);
  ++stats_.drawn;
}

void Renderer::drawSprite(const Sprite& sprite, const Affine2& localToScreen, const Color& tint) {
  glm::vec2 lo = sprite.localMin(), hi = sprite.localMax();
  // Top-left, top-right, bottom-right, bottom-left of the image (local y points up).
  const glm::vec2 corners[4] = {localToScreen.apply({lo.x, hi.y}), localToScreen.apply({hi.x, hi.y}),
                                localToScreen.apply({hi.x, lo.y}), localToScreen.apply({lo.x, lo.y})};
  if (isInvisible(tint) || culled(corners)) {
    ++stats_.culled;
    return;
  }
  // The longer axis decides, so a sprite stretched one way has enough pixels for that side.
  // Divided by the sprite's own scale this is relative to natural size: 200 screen pixels per unit
  // over 100 natural ones asks for 2.
  float pixelsPerUnit = std::max(glm::length(localToScreen.x), glm::length(localToScreen.y));
  SDL_Texture* texture =
      spriteTextures_.get(renderer_.get(), sprite, pixelsPerUnit / sprite.pixelsPerUnit(), frame_);
  // Without a texture the call counts as neither drawn nor culled.
  if (!texture) return;
  addQuad(texture, corners, kUnitUvs, tint);
}

void Renderer::drawTexture(SDL_Texture* texture, const Affine2& unitToScreen, const Color& tint) {
  const glm::vec2 corners[4] = {unitToScreen.apply(kUnitUvs[0]), unitToScreen.apply(kUnitUvs[1]),
                                unitToScreen.apply(kUnitUvs[2]), unitToScreen.apply(kUnitUvs[3])};
  if (!texture || isInvisible(tint) || culled(corners)) {
    ++stats_.culled;
    return;
  }
  addQuad(texture, corners, kUnitUvs, tint);
}

// Every vertex has to be transparent before the colour test hides the list, because colours blend
// across a triangle and one visible corner still shows.
bool Renderer::trianglesHidden(std::span<const Vertex> triangles) const {
  if (triangles.size() < 3) return true;
  if (std::all_of(triangles.begin(), triangles.end(), [](const Vertex& v) { return isInvisible(v.color); }))
    return true;
  glm::vec2 lo = triangles[0].position, hi = lo;
  for (const Vertex& v : triangles) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  return !visibleArea().overlaps(lo.x, lo.y, hi.x, hi.y);
}

void Renderer::drawTriangles(std::span<const Vertex> triangles, SDL_Texture* texture) {
  if (trianglesHidden(triangles)) {
    ++stats_.culled;
    return;
  }
  batch_->addTriangles(renderer_.get(), texture, triangles.data(), static_cast<int>(triangles.size()));
  ++stats_.drawn;
}

void Renderer::drawSpriteTriangles(const Sprite& sprite, std::span<const Vertex> triangles) {
  if (trianglesHidden(triangles)) {
    ++stats_.culled;
    return;
  }
  // Raster size: the largest screen-to-texture area ratio over the triangles.
  float pixelsPerUv2 = 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    // Twice the triangle's area; the factor cancels in the ratio below.
    auto area = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
      glm::vec2 u = b - a, w = c - a;
      return std::abs(u.x * w.y - u.y * w.x);
    };
    float uvArea = area(triangles[i].uv, triangles[i + 1].uv, triangles[i + 2].uv);
    // Triangles with no extent in the texture say nothing about its scale and would divide by
    // zero.
    if (uvArea <= 0) continue;
    pixelsPerUv2 =
        std::max(pixelsPerUv2, area(triangles[i].position, triangles[i + 1].position, triangles[i + 2].position) / uvArea);
  }
  glm::vec2 natural = sprite.pixelSize();
  // The root turns an area ratio into a side ratio. A 100x50 sprite covering 200x100 pixels once
  // gives 20000 / 5000 = 4, so the scale is 2.
  float drawScale = std::sqrt(pixelsPerUv2 / (natural.x * natural.y));
  SDL_Texture* texture = spriteTextures_.get(renderer_.get(), sprite, drawScale, frame_);
  if (!texture) return;
  scratch_.clear();
  splitAtTextureRepeats(triangles, scratch_);
  batch_->addTriangles(renderer_.get(), texture, scratch_.data(), static_cast<int>(scratch_.size()));
  ++stats_.drawn;
}

void Renderer::fillRect(const Rect& rect, const Color& color) {
  const glm::vec2 corners[4] = {{rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h},
                                {rect.x, rect.y + rect.h}};
  // culled() sorts the corners into a minimum and maximum, so a negative width or height would
  // pass it as a real rectangle; it is dropped here instead.
  if (isInvisible(color) || rect.w <= 0 || rect.h <= 0 || culled(corners)) {
    ++stats_.culled;
    return;
  }
  addQuad(nullptr, corners, kUnitUvs, color);
}

void Renderer::drawLine(glm::vec2 a, glm::vec2 b, float width, const Color& color) {
  const glm::vec2 points[2] = {a, b};
  drawPolyline(points, width, color);
}

// Builds a left and a right edge point for every input point, then fills the strip between them
// with triangles. Neighbouring segments share their edge points, so corners have neither gaps nor
// overlaps from separate quads.
void Renderer::drawPolyline(std::span<const glm::vec2> points, float width, const Color& color, bool closed) {
  float half = std::max(width, kMinLineWidth) * 0.5f;
  size_t n = points.size();
  if (n < 2 || isInvisible(color)) {
    ++stats_.culled;
    return;
  }
  // The strip's edge points: each point moved half the width along its corner's mitre, both ways.
  auto direction = [&](size_t from, size_t to) {
    glm::vec2 d = points[to] - points[from];
    float len = glm::length(d);
    // Repeated points have no direction; zero avoids dividing by their distance and leaves the
    // corner to the other neighbour.
    return len > 0 ? d / len : glm::vec2(0);
  };
  std::vector<glm::vec2> left(n), right(n);
  for (size_t i = 0; i < n; ++i) {
    bool hasPrev = i > 0 || closed, hasNext = i + 1 < n || closed;
    // An open strip's ends have one neighbour, so the other direction is zero and the end is cut
    // square to its only segment.
    glm::vec2 in = hasPrev ? direction((i + n - 1) % n, i) : glm::vec2(0);
    glm::vec2 out = hasNext ? direction(i, (i + 1) % n) : glm::vec2(0);
    glm::vec2 normalIn = perpendicular(in), normalOut = perpendicular(out);
    glm::vec2 mitre = normalIn + normalOut;
    float len = glm::length(mitre);
    glm::vec2 offset{0};
    // When the line folds straight back the two normals cancel, and the strip narrows to the point
    // itself.
    if (len > 1e-6f) {
      mitre /= len;
      glm::vec2 reference = glm::length(normalOut) > 0 ? normalOut : normalIn;
      float cosHalf = glm::dot(mitre, reference);
      // Dividing by the cosine keeps the strip's width through the corner. With half = 2, a
      // right-angle turn has cosine 0.707 and moves the point 2.83; the cap of 4 is reached at a
      // 120 degree turn.
      offset = mitre * std::min(half / std::max(cosHalf, 1e-6f), half * kMaxMitre);
    }
    left[i] = points[i] + offset;
    right[i] = points[i] - offset;
  }
  std::vector<glm::vec2> all(left);
  all.insert(all.end(), right.begin(), right.end());
  // Tests the edges, not the centre line, so a wide line running just outside the area still shows
  // its inner side.
  if (culled(all)) {
    ++stats_.culled;
    return;
  }
  scratch_.clear();
  size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    size_t j = (i + 1) % n;
    // A 100 pixel segment becomes 3 pieces; a segment of no length still counts as one.
    int pieces = std::max(1, static_cast<int>(std::ceil(glm::length(points[j] - points[i]) / kMaxPiecePixels)));
    for (int k = 0; k < pieces; ++k) {
      // One piece's t1 is computed exactly as the next one's t0, so the pieces meet without
      // cracks.
      float t0 = static_cast<float>(k) / pieces, t1 = static_cast<float>(k + 1) / pieces;
      glm::vec2 l0 = glm::mix(left[i], left[j], t0), l1 = glm::mix(left[i], left[j], t1);
      glm::vec2 r0 = glm::mix(right[i], right[j], t0), r1 = glm::mix(right[i], right[j], t1);
      for (glm::vec2 p : {l0, l1, r1, l0, r1, r0}) scratch_.push_back({p, color});
    }
  }
  batch_->addTriangles(renderer_.get(), nullptr, scratch_.data(), static_cast<int>(scratch_.size()));
  ++stats_.drawn;
}

// Makes the same request as drawText, so the size matches what is drawn when the wrap width is the
// same.
glm::ivec2 Renderer::measureText(std::string_view utf8, const TextStyle& style, int wrapWidth) {
  return textTextures_.get(renderer_.get(), fonts_, utf8, style, wrapWidth, frame_).size;
}

void Renderer::drawText(std::string_view utf8, const Rect& area, const TextStyle& style) {
  if (utf8.empty() || isInvisible(style.color)) {
    ++stats_.culled;
    return;
  }
  // The width loses its fraction, and 0 means no wrapping.
  int wrap = style.wrap ? static_cast<int>(area.w) : 0;
  TextTexture text = textTextures_.get(renderer_.get(), fonts_, utf8, style, wrap, frame_);
  if (!text.texture) return;
  float w = static_cast<float>(text.size.x), h = static_cast<float>(text.size.y);
  float x = area.x, y = area.y;
  // Text 50 wide in an area 200 wide at x = 10 starts at 85 when centred. Text wider than the area
  // sticks out equally on both sides.
  if (style.align == HAlign::Center) x += (area.w - w) * 0.5f;
  if (style.align == HAlign::Right) x += area.w - w;
  if (style.valign == VAlign::Middle) y += (area.h - h) * 0.5f;
  if (style.valign == VAlign::Bottom) y += area.h - h;
  // Whole pixels keep the glyphs crisp.
  drawTexture(text.texture, Affine2{{w, 0}, {0, h}, {std::round(x), std::round(y)}}, style.color);
}

}  // namespace rd
