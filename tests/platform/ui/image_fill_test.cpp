// The part of an image a fill amount shows.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/image_fill.h"

namespace rd::test {
namespace {

// Checks fillTriangles by measuring the triangles it returns. The summed area is compared with the
// expected share of the rectangle, and each vertex's texture coordinates with its relative place
// in it. Area alone cannot tell which part is shown, so the last loops check the side each fill
// starts from.
float area(const std::vector<Vertex>& t) {
  float sum = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    glm::vec2 u = t[i + 1].position - t[i].position, v = t[i + 2].position - t[i].position;
    // Half the cross product of two edges is a triangle's area, and abs makes the winding
    // irrelevant. Overlapping triangles would count twice and show up as too much area.
    sum += std::abs(u.x * v.y - u.y * v.x) / 2;
  }
  return sum;
}

TEST(ImageFill, CoversTheFilledShareOfTheRectangleWithMatchingTextureCoordinates) {
  // The square's offset origin catches coordinates that forget to subtract it.
  const Rect square{10, 20, 100, 100}, wide{0, 0, 200, 100};
  struct Case {
    const char* what;
    Rect rect;
    FillMethod method;
    float amount, share;
  };
  const std::vector<Case> cases = {
      {"unfilled image", square, FillMethod::None, 0.3f, 1},
      {"horizontal", wide, FillMethod::Horizontal, 0.3f, 0.3f},
      {"vertical", wide, FillMethod::Vertical, 0.6f, 0.6f},
      {"radial eighth", square, FillMethod::Radial360, 0.125f, 0.125f},
      {"radial quarter of a wide one", wide, FillMethod::Radial360, 0.25f, 0.25f},
      {"radial half", wide, FillMethod::Radial360, 0.5f, 0.5f},
      {"radial three quarters", square, FillMethod::Radial360, 0.75f, 0.75f},
      {"empty", square, FillMethod::Radial360, 0, 0},
      {"over full", square, FillMethod::Horizontal, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = fillTriangles(c.rect, c.method, c.amount, {1, 1, 1, 1});
    // An amount of 2 is paired with a share of 1, so overfilling must stop at the full rectangle.
    EXPECT_NEAR(area(t), c.share * c.rect.w * c.rect.h, 0.5f);
    for (const Vertex& v : t) {
      EXPECT_NEAR(v.uv.x, (v.position.x - c.rect.x) / c.rect.w, 1e-5f);
      EXPECT_NEAR(v.uv.y, (v.position.y - c.rect.y) / c.rect.h, 1e-5f);
    }
  }
  // The radial fill starts at twelve o'clock and turns clockwise: a quarter lies in the top-right.
  for (const Vertex& v : fillTriangles(square, FillMethod::Radial360, 0.25f, {1, 1, 1, 1})) {
    // The square's centre is (60, 70), and y grows downwards.
    EXPECT_GE(v.position.x, square.x + square.w / 2 - 1e-3f);
    EXPECT_LE(v.position.y, square.y + square.h / 2 + 1e-3f);
  }
  // Horizontal fills from the left, vertical from the bottom.
  for (const Vertex& v : fillTriangles(wide, FillMethod::Horizontal, 0.3f, {1, 1, 1, 1})) EXPECT_LE(v.position.x, 60.001f);
  // 60 of the 100 pixels are filled, leaving y 0 to 40 empty.
  for (const Vertex& v : fillTriangles(wide, FillMethod::Vertical, 0.6f, {1, 1, 1, 1})) EXPECT_GE(v.position.y, 39.999f);
}

}  // namespace
}  // namespace rd::test
