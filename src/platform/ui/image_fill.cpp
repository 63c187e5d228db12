/*
 * Builds the triangles of a partly filled image. fillTriangles() settles the empty and full cases
 * first; the straight fills then shrink one quad, and the radial fill makes a fan around the
 * centre. Texture coordinates come from a point's place in the full rectangle, so a partial fill
 * uncovers the sprite instead of squeezing it.
 */
#include "platform/ui/image_fill.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rd {

namespace {

constexpr float kTurn = 6.2831853f;

class Triangles {
public:
  Triangles(const Rect& rect, const Color& color) : rect_(rect), color_(color) {}
  void add(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Dividing by the width and height relies on fillTriangles() having turned away empty
    // rectangles.
    for (glm::vec2 p : {a, b, c}) out_.push_back({p, color_, {(p.x - rect_.x) / rect_.w, (p.y - rect_.y) / rect_.h}});
  }
  void quad(float x0, float y0, float x1, float y1) {
    add({x0, y0}, {x1, y0}, {x1, y1});
    add({x0, y0}, {x1, y1}, {x0, y1});
  }
  std::vector<Vertex> take() { return std::move(out_); }

private:
  Rect rect_;
  Color color_;
  std::vector<Vertex> out_;
};

// Where the ray from the centre at `angle` (clockwise from straight up) leaves the rectangle.
glm::vec2 edgePoint(const Rect& r, float angle) {
  glm::vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  glm::vec2 d{std::sin(angle), -std::cos(angle)};  // screen y points down
  constexpr float kFar = std::numeric_limits<float>::max();
  // A ray almost parallel to a pair of sides never reaches them; the huge distance leaves the
  // choice to the other pair and avoids dividing by zero.
  float tx = std::abs(d.x) > 1e-6f ? r.w / 2 / std::abs(d.x) : kFar;
  float ty = std::abs(d.y) > 1e-6f ? r.h / 2 / std::abs(d.y) : kFar;
  // The nearer side is where the ray leaves: in a 200 x 100 rectangle, angle 0 goes 50 up to the
  // middle of the top edge.
  return centre + d * std::min(tx, ty);
}

void radial(const Rect& r, float amount, Triangles& out) {
  glm::vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  float end = amount * kTurn;
  float corner = std::atan2(r.w, r.h);  // angle of the top-right corner
  // Listed by rising angle, as the rim must run clockwise for the fan to cover the area without
  // overlaps.
  const std::pair<float, glm::vec2> corners[] = {{corner, {r.x + r.w, r.y}},
                                                 {kTurn / 2 - corner, {r.x + r.w, r.y + r.h}},
                                                 {kTurn / 2 + corner, {r.x, r.y + r.h}},
                                                 {kTurn - corner, {r.x, r.y}}};
  std::vector<glm::vec2> rim{edgePoint(r, 0)};
  // In a square filled by half, `end` is half a turn: the two right corners at 1/8 and 3/8 of a
  // turn are passed, so the rim has four points and the fan three triangles.
  for (auto& [angle, point] : corners)
    if (angle < end) rim.push_back(point);
  rim.push_back(edgePoint(r, end));
  for (size_t i = 0; i + 1 < rim.size(); ++i) out.add(centre, rim[i], rim[i + 1]);
}

}  // namespace

std::vector<Vertex> fillTriangles(const Rect& rect, FillMethod method, float amount, const Color& color) {
  if (rect.w <= 0 || rect.h <= 0) return {};
  amount = std::clamp(amount, 0.0f, 1.0f);
  // Without a fill method the amount is ignored and the whole image is drawn, even at 0.
  if (method != FillMethod::None && amount <= 0) return {};
  Triangles out(rect, color);
  if (method == FillMethod::None || amount >= 1) {
    out.quad(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
  } else if (method == FillMethod::Horizontal) {
    out.quad(rect.x, rect.y, rect.x + rect.w * amount, rect.y + rect.h);
  } else if (method == FillMethod::Vertical) {
    // Screen y points down, so filling from the bottom moves the top edge: at 0.25 a height of 100
    // starts 75 below the rectangle's top.
    out.quad(rect.x, rect.y + rect.h * (1 - amount), rect.x + rect.w, rect.y + rect.h);
  } else {
    radial(rect, amount, out);
  }
  return out.take();
}

}  // namespace rd
