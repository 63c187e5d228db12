// Outline tracing, simplification, convex decomposition and fracture on small hand-made shapes.
#include <cmath>
#include <functional>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/physics/geometry/convex_decompose.h"
#include "platform/physics/geometry/outline_trace.h"
#include "platform/physics/geometry/simplify.h"
#include "platform/physics/geometry/voronoi_fracture.h"

namespace rd::geometry {
namespace {

// Each geometry stage is checked by properties its result must have, not by fixed lists of points.
// The shape builders and Mask make the inputs; pieces then go through expectBox2dSized for shape,
// totalArea for size and coverage for placement. Some tests chain the stages as a caller would:
// trace an image, simplify the outline to a point budget, then decompose it. The fracture test
// puts its fragments through the same three checks. No state passes between the tests, so they run
// in any order.
constexpr float kPi = 3.14159265f;

// Points run counterclockwise from startAngle, and the first is not repeated at the end, because a
// Path closes itself. regular(4, 1) gives about (1, 0), (0, 1), (-1, 0), (0, -1).
Path regular(int count, float radius, glm::vec2 centre = {0, 0}, float startAngle = 0.0f) {
  Path p;
  for (int i = 0; i < count; ++i) {
    const float a = startAngle + 2.0f * kPi * float(i) / float(count);
    p.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  return p;
}

// Even points lie on the outer radius and odd ones on the inner, half a tip apart. star(7, 3, 1)
// has 14 corners, and the 7 inner ones are reflex because 1 is less than 3 * cos(pi / 7), about
// 2.7.
Path star(int points, float outer, float inner) {
  Path p;
  for (int i = 0; i < points * 2; ++i) {
    const float a = kPi * float(i) / float(points);
    p.push_back((i % 2 ? inner : outer) * glm::vec2(std::cos(a), std::sin(a)));
  }
  return p;
}

// A comb: teeth along the top, with many points lined up on the same rows.
Path comb(int teeth) {
  Path p{{0, 0}, {float(teeth * 2 - 1), 0}};
  // The bottom edge runs left to right, so the teeth are added from right to left to keep the path
  // counterclockwise. comb(6) is 11 wide with 24 corners and area 11 + 6 * 2 = 23.
  for (int t = teeth - 1; t >= 0; --t) {
    const float x = float(t * 2);
    p.push_back({x + 1, 3});
    p.push_back({x, 3});
    // The leftmost tooth has no gap beyond it; the closing edge from (0, 3) to (0, 0) is its side.
    if (t > 0) {
      p.push_back({x, 1});
      p.push_back({x - 1, 1});
    }
  }
  return p;
}

// Counts, over a grid of sample points, how many pieces hold each point. Inside the polygon it
// must be exactly one, outside none. The grid is offset so it does not line up with the shapes.
struct Coverage {
  int samples = 0;
  int wrong = 0;
};
// Finds errors that a sum of areas can hide, such as an overlap as large as a gap elsewhere. The
// samples span the polygon's bounding box, so for a concave shape they also test that no piece
// fills a notch.
Coverage coverage(const Path& polygon, const std::vector<Path>& pieces) {
  const Bounds box = bounds(polygon);
  Coverage c;
  const int n = 120;
  for (int iy = 0; iy < n; ++iy) {
    for (int ix = 0; ix < n; ++ix) {
      const glm::vec2 p = box.min + (box.max - box.min) *
                                        glm::vec2((float(ix) + 0.371f) / float(n), (float(iy) + 0.613f) / float(n));
      int holders = 0;
      for (const auto& piece : pieces) holders += contains(piece, p) ? 1 : 0;
      ++c.samples;
      // A gap, an overlap and a piece sticking out each count the sample once, however many pieces
      // are involved.
      if (holders != (contains(polygon, p) ? 1 : 0)) ++c.wrong;
    }
  }
  return c;
}

float totalArea(const std::vector<Path>& pieces) {
  float a = 0.0f;
  for (const auto& p : pieces) a += area(p);
  return a;
}

// Eight corners is Box2D's usual limit for a polygon, and a positive signed area means
// counterclockwise order. An empty list passes every check here, so a caller that needs pieces
// must test for that itself.
void expectBox2dSized(const std::vector<Path>& pieces, const std::string& name) {
  for (const auto& piece : pieces) {
    EXPECT_LE(piece.size(), 8u) << name;
    EXPECT_GE(piece.size(), 3u) << name;
    EXPECT_TRUE(isConvex(piece)) << name;
    EXPECT_GT(signedArea(piece), 0.0f) << name;
  }
}

TEST(ConvexDecompose, PiecesAreConvexAndCoverTheShape) {
  // The area is 1 * 4 + 2 * 1 = 6. The points run clockwise, yet the pieces must still come out
  // counterclockwise.
  Path clockwiseL{{0, 0}, {0, 4}, {1, 4}, {1, 1}, {3, 1}, {3, 0}};
  struct Case {
    std::string name;
    Path polygon;
  };
  const Case cases[] = {
      {"L, clockwise", clockwiseL},
      {"C", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {4, 3}, {4, 4}, {0, 4}}},
      {"star", star(7, 3.0f, 1.0f)},
      {"comb", comb(6)},
      {"disc of 64", regular(64, 2.0f)},
      {"tiny scale", {{0, 0}, {0.3f, 0}, {0.3f, 0.3f}, {0.15f, 0.1f}, {0, 0.3f}}},
      {"pixel scale", {{0, 0}, {300, 0}, {300, 200}, {150, 40}, {0, 200}}},
  };
  for (const auto& c : cases) {
    const auto pieces = decomposeConvex(c.polygon);
    ASSERT_FALSE(pieces.empty()) << c.name;
    expectBox2dSized(pieces, c.name);
    EXPECT_NEAR(totalArea(pieces), area(c.polygon), 0.01f * area(c.polygon)) << c.name;
    const Coverage cov = coverage(c.polygon, pieces);
    // The grid has 120 * 120 = 14400 samples, so at most 28 may be wrong. That leaves room for
    // points right beside an edge, where rounding can decide.
    EXPECT_LE(cov.wrong, cov.samples / 500) << c.name << ": pieces overlap or leave gaps";
  }
}

TEST(ConvexDecompose, MergesTrianglesIntoFewPieces) {
  // An L has one reflex corner: two convex pieces suffice, and the merge should find them.
  const auto pieces = decomposeConvex({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 4}, {0, 4}});
  // A triangulation of six corners has four triangles, so a count of two needs neighbours joined
  // again, for instance into a 3 by 1 foot and a 1 by 3 upright.
  EXPECT_EQ(pieces.size(), 2u);
}

TEST(ConvexDecompose, BadInputGivesNothingOrSomethingSafe) {
  const float nan = std::nanf("");
  EXPECT_TRUE(decomposeConvex({}).empty());
  EXPECT_TRUE(decomposeConvex({{0, 0}, {1, 0}}).empty());
  // Four points are enough for a polygon, but these lie on one line and enclose no area.
  EXPECT_TRUE(decomposeConvex({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).empty());
  // One NaN coordinate in one point is enough to empty the result.
  EXPECT_TRUE(decomposeConvex({{0, 0}, {1, 0}, {nan, 1}}).empty());
  EXPECT_TRUE(decomposeConvex({{0, 0}, {0.001f, 0}, {0, 0.001f}}).empty()) << "below the weld distance";
  // A bow tie crosses itself: no promise of coverage, only sound pieces.
  expectBox2dSized(decomposeConvex({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), "bow tie");
}

TEST(SplitConvex, KeepsEveryPieceWithinTheLimit) {
  const Path disc = regular(40, 1.0f);
  const auto pieces = splitConvex(disc, 8);
  expectBox2dSized(pieces, "split disc");
  // Splitting a convex shape between its own corners loses nothing, so the tolerance is far
  // tighter than the one percent used for decomposition.
  EXPECT_NEAR(totalArea(pieces), area(disc), 1e-4f);
}

// An RGBA image whose alpha is 255 where inside(x, y) holds at the pixel centre.
struct Mask {
  int width, height;
  std::vector<std::uint8_t> rgba;
  Mask(int w, int h, const std::function<bool(float, float)>& inside) : width(w), height(h), rgba(size_t(w * h * 4), 0) {
    // Only the alpha byte of a pixel is written; its colour stays 0. In a mask 40 wide, pixel (2,
    // 1) has its alpha at index (40 + 2) * 4 + 3 = 171.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) rgba[size_t((y * w + x) * 4 + 3)] = inside(float(x) + 0.5f, float(y) + 0.5f) ? 255 : 0;
  }
  // Rows are packed at width * 4 bytes, which the stride of 0 leaves the tracer to work out.
  RgbaView view() const { return {rgba, width, height, 0}; }
};

float distanceFrom(glm::vec2 c, float x, float y) { return std::hypot(x - c.x, y - c.y); }

TEST(OutlineTrace, DiscGivesOneRoundOutline) {
  // The centre differs in x and y, so an outline with its axes swapped would miss the one-pixel
  // tolerance on the radius below.
  const glm::vec2 c(32, 30);
  const Mask disc(64, 64, [&](float x, float y) { return distanceFrom(c, x, y) <= 20.0f; });
  const TracedOutline traced = traceOutline(disc.view());
  ASSERT_EQ(traced.outlines.size(), 1u);
  EXPECT_TRUE(traced.holes.empty());
  EXPECT_NEAR(area(traced.outlines[0]), kPi * 400.0f, 0.02f * kPi * 400.0f);
  for (const auto& p : traced.outlines[0]) EXPECT_NEAR(glm::length(p - c), 20.0f, 1.0f);

  const Path simple = simplifyToBudget(traced.outlines[0], 32, 0.25f);
  EXPECT_LE(simple.size(), 32u);
  EXPECT_GE(simple.size(), 12u) << "a disc should keep its roundness";
  // A regular 32-gon inscribed in the circle loses about 0.6 percent of its area and a 12-gon
  // about 4.5 percent, so a very coarse result fails here.
  EXPECT_NEAR(area(simple), kPi * 400.0f, 0.04f * kPi * 400.0f);
}

TEST(OutlineTrace, CountsOutlinesAndHoles) {
  struct Case {
    std::string name;
    std::function<bool(float, float)> inside;
    size_t outlines, holes;
    float area;  // of the outlines, 0 to skip
  };
  const Case cases[] = {
      {"empty", [](float, float) { return false; }, 0, 0, 0},
      {"full image", [](float, float) { return true; }, 1, 0, 40.0f * 30.0f},
      {"ring", [](float x, float y) { const float d = std::hypot(x - 20, y - 15); return d <= 12 && d >= 6; }, 1, 1, 0},
      {"two blobs", [](float x, float y) { return std::hypot(x - 10, y - 15) <= 6 || std::hypot(x - 30, y - 15) <= 6; }, 2, 0, 0},
      {"letter T", [](float x, float y) { return (y >= 4 && y <= 10 && x >= 6 && x <= 34) || (x >= 17 && x <= 23 && y >= 4 && y <= 26); },
       1, 0, 28 * 6 + 6 * 16},
      {"diagonal pixels touch at corners", [](float x, float y) { return int(x) == int(y) && x < 10; }, 1, 0, 0},
  };
  for (const auto& c : cases) {
    // The full image's expected area, 40 * 30 = 1200, depends on this size.
    const Mask mask(40, 30, c.inside);
    const TracedOutline traced = traceOutline(mask.view(), {128, 0.0f});
    // Pixels that meet only at a corner belong together: the ten on the diagonal must give one
    // outline, not ten.
    EXPECT_EQ(traced.outlines.size(), c.outlines) << c.name;
    EXPECT_EQ(traced.holes.size(), c.holes) << c.name;
    if (c.area > 0) {
      EXPECT_NEAR(totalArea(traced.outlines), c.area, 0.02f * c.area) << c.name;
    }
  }
}

TEST(OutlineTrace, TracedLetterDecomposesIntoItsArea) {
  const Mask letter(48, 48, [](float x, float y) {
    return (x >= 8 && x <= 16 && y >= 6 && y <= 42) || (x >= 8 && x <= 40 && y >= 34 && y <= 42);
  });
  const TracedOutline traced = traceOutline(letter.view());
  ASSERT_EQ(traced.outlines.size(), 1u);
  const Path simple = simplifyToBudget(traced.outlines[0], 32, 0.5f);
  const auto pieces = decomposeConvex(simple, {8, 0.05f, 0.01f});
  expectBox2dSized(pieces, "traced L");
  // Compared with the simplified outline, not with the 480 painted pixels, so only what the
  // decomposition itself loses can fail this.
  EXPECT_NEAR(totalArea(pieces), area(simple), 0.01f * area(simple));
}

TEST(OutlineTrace, WrongSizedBufferGivesNothing) {
  std::vector<std::uint8_t> small(10, 255);
  // An 8 by 8 image needs 256 bytes and only 10 are there.
  EXPECT_TRUE(traceOutline({small, 8, 8, 0}).outlines.empty());
  EXPECT_TRUE(traceOutline({small, -1, 2, 0}).outlines.empty());
  // Ten bytes would hold this 2 by 1 image, so the stride of 4, less than the 8 bytes of a row, is
  // the sole reason to refuse it.
  EXPECT_TRUE(traceOutline({small, 2, 1, 4}).outlines.empty()) << "stride shorter than a row";
}

TEST(Simplify, DropsPointsOnStraightRuns) {
  // Forty points one unit apart, each corner present once; 36 of them lie inside a straight side
  // and must go.
  Path square;
  for (int i = 0; i < 10; ++i) square.push_back({float(i), 0});
  for (int i = 0; i < 10; ++i) square.push_back({10, float(i)});
  for (int i = 0; i < 10; ++i) square.push_back({10 - float(i), 10});
  for (int i = 0; i < 10; ++i) square.push_back({0, 10 - float(i)});
  const Path simple = simplifyClosed(square, 0.01f);
  EXPECT_EQ(simple.size(), 4u);
  EXPECT_NEAR(area(simple), 100.0f, 1e-3f);
  // Staying within 0.01 of a circle of radius 5 takes about 50 corners, so reaching 3 shows that
  // the budget wins over the tolerance.
  EXPECT_EQ(simplifyToBudget(regular(400, 5.0f), 3, 0.01f).size(), 3u);
}

TEST(VoronoiFracture, CellsTileTheOutline) {
  struct Case {
    std::string name;
    Path outline;
    int cells;
  };
  const Case cases[] = {
      {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 8},
      {"C", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {4, 3}, {4, 4}, {0, 4}}, 12},
      {"single cell", regular(12, 1.0f), 1},
  };
  for (const auto& c : cases) {
    const auto fragments = voronoiFracture(c.outline, c.cells, 7);
    // A cell of the C may be cut into several convex pieces, but they stay together in one
    // fragment, so the count still equals the cells asked for.
    EXPECT_EQ(int(fragments.size()), c.cells) << c.name;
    std::vector<Path> all;
    float sum = 0.0f;
    for (const auto& f : fragments) {
      // The single cell is a whole 12-gon, over the limit of eight corners, so even it must arrive
      // in more than one piece.
      expectBox2dSized(f.pieces, c.name);
      // The notch of the C lies inside its bounding box but outside the shape, so a seed placed
      // there would fail.
      EXPECT_TRUE(contains(c.outline, f.seed)) << c.name;
      EXPECT_NEAR(f.area, totalArea(f.pieces), 1e-4f) << c.name;
      sum += f.area;
      all.insert(all.end(), f.pieces.begin(), f.pieces.end());
    }
    EXPECT_NEAR(sum, area(c.outline), 0.01f * area(c.outline)) << c.name;
    // All fragments are tested together, since an overlap between two of them would not show in
    // either alone.
    const Coverage cov = coverage(c.outline, all);
    EXPECT_LE(cov.wrong, cov.samples / 500) << c.name << ": fragments overlap or leave gaps";
  }
}

TEST(VoronoiFracture, SameSeedSameCells) {
  const Path square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  const auto a = voronoiFracture(square, 6, 42), b = voronoiFracture(square, 6, 42), c = voronoiFracture(square, 6, 43);
  // Must hold before the loop, which indexes b by the size of a.
  ASSERT_EQ(a.size(), b.size());
  // Compared exactly: the same seed must repeat the same numbers, not merely close ones.
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].seed, b[i].seed);
  EXPECT_NE(a[0].seed, c[0].seed);
  EXPECT_TRUE(voronoiFracture({{0, 0}, {1, 0}}, 4, 1).empty());
}

}  // namespace
}  // namespace rd::geometry
