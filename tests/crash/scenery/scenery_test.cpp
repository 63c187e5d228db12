#include <gtest/gtest.h>

#include "crash/scenery/collider_creator.h"
#include "crash/scenery/fps_gui.h"
#include "crash/scenery/paralax.h"
#include "platform/render/mesh.h"

namespace rd::test {
namespace {

using crash::ColliderCreator;
using crash::Paralax;

// A strip of `n` quads from x = 0, numbered as the terrain tool numbers its ground: the top edge
// first, then the bottom edge, starting at `first`.
Mesh strip(int n, int first = 0, float x0 = 0) {
  Mesh m;
  for (int i = 0; i <= n; ++i) m.vertices.push_back({x0 + i, 1});
  for (int i = 0; i <= n; ++i) m.vertices.push_back({x0 + i, 0});
  for (int i = 0; i < n; ++i) {
    int t0 = first + i, t1 = t0 + 1, b0 = first + n + 1 + i, b1 = b0 + 1;
    m.triangles.insert(m.triangles.end(), {t0, b0, t1, t1, b0, b1});
  }
  return m;
}

Mesh islands() {
  Mesh a = strip(4), b = strip(4, 10, 20);
  a.vertices.insert(a.vertices.end(), b.vertices.begin(), b.vertices.end());
  a.triangles.insert(a.triangles.end(), b.triangles.begin(), b.triangles.end());
  return a;
}

TEST(CrashGroundOutline, LoopsOfTheMeshes) {
  struct Case {
    const char* what;
    Mesh mesh;
    std::vector<size_t> loopSizes;
    bool problem;
  } cases[] = {
      {"one quad: the shared diagonal goes", strip(1), {4}, false},
      {"a strip of ten quads", strip(10), {22}, false},
      {"two islands 0..9 and 10..19", islands(), {10, 10}, false},
      {"no triangles", Mesh{{{0, 0}, {1, 0}}, {}, {}}, {}, true},
      {"a vertex index outside the mesh", Mesh{{{0, 0}, {1, 0}, {1, 1}}, {}, {0, 1, 7}}, {}, true},
  };
  for (Case& c : cases) {
    std::string problem;
    auto loops = ColliderCreator::outline(c.mesh, &problem);
    std::vector<size_t> sizes;
    for (auto& l : loops) sizes.push_back(l.size());
    EXPECT_EQ(sizes, c.loopSizes) << c.what;
    EXPECT_EQ(!problem.empty(), c.problem) << c.what << ": " << problem;
  }
}

TEST(CrashGroundOutline, AnOutlineThatNeverComesBackStopsWithAReason) {
  // Two triangles wound against each other: their outline edges point different ways, so the
  // walk from vertex 0 runs into a vertex with no way on.
  Mesh m{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}, {0, 1, 2, 0, 3, 2}};
  std::string problem;
  auto loops = ColliderCreator::outline(m, &problem);
  EXPECT_TRUE(loops.empty());
  EXPECT_NE(problem.find("vertex"), std::string::npos) << problem;
}

TEST(CrashParalax, LayersMoveAgainstTheCameraByTheCubeOfTheirIndex) {
  Vec3 travel{-100, 40, 0};  // start minus now: the camera went 100 right and 40 down
  EXPECT_EQ(Paralax::layerOffset(travel, 0), Vec3(-2.5f, 1, 0));
  EXPECT_EQ(Paralax::layerOffset(travel, 1), Vec3(-7.5f, 3, 0));
  EXPECT_EQ(Paralax::layerOffset(travel, 2), Vec3(-27.5f, 11, 0));
}

}  // namespace
}  // namespace rd::test
