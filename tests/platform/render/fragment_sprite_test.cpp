// The fragments of a broken sprite, drawn side by side, look like the sprite did: each shows the
// part of the picture under its polygon, with the original's pivot, flip, colour and transform,
// and nothing where a fragment reaches past the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/fragment_sprite.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "render_test_util.h"

namespace rd {
namespace {

// Four coloured quarters, so that any flip or misplaced pivot shows.
const char* const kQuarters = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" width="200" height="100">
  <rect x="0" y="0" width="100" height="50" fill="#ff0000"/>
  <rect x="100" y="0" width="100" height="50" fill="#00ff00"/>
  <rect x="0" y="50" width="100" height="50" fill="#0000ff"/>
  <rect x="100" y="50" width="100" height="50" fill="#ffff00"/>
</svg>)";

using Pieces = std::vector<std::vector<Vec2>>;

// Convex cells over the original's local space, wider than the sprite on every side: one fragment
// of one piece and one of two.
const std::vector<Pieces> kCells = {
    {{{-2, -1}, {0.3f, -1}, {-0.2f, 1}, {-2, 1}}},
    {{{0.3f, -1}, {2, -1}, {2, 0.1f}}, {{0.3f, -1}, {2, 0.1f}, {2, 1}, {-0.2f, 1}}},
};

Vec2 centroidOf(const Pieces& pieces) {
  Vec2 sum{0, 0};
  int n = 0;
  for (const auto& p : pieces)
    for (Vec2 v : p) sum += v, ++n;
  return sum / float(n);
}

// Share of pixels whose channels differ by more than a rounding step.
double differingShare(const Image& a, const Image& b) {
  int differing = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4)
    for (size_t c = 0; c < 3; ++c)
      if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 40) {
        ++differing;
        break;
      }
  return double(differing) / (a.width * a.height);
}

TEST(FragmentSprite, FragmentsTogetherDrawTheOriginalPicture) {
  struct Case {
    bool flipX, flipY;
    float degrees, scale;
  };
  const Case cases[] = {{false, false, 0, 1}, {true, false, 30, 1.5f}, {false, true, -70, 0.8f}, {true, true, 180, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flip " << c.flipX << c.flipY << " turned " << c.degrees);
    test::RenderScene scene;
    Object* crate = scene.engine.scene().createObject("Crate");
    crate->setPosition({0.2f, -0.1f, 0});
    crate->setRotationZ(c.degrees);
    crate->setLocalScale({c.scale, c.scale, 1});
    auto* look = crate->addComponent<SpriteRenderer>();
    look->sprite = Sprite::fromSvg(kQuarters, "quarters.svg", {100.0f, {0.25f, 0.2f}});
    look->color = {1, 1, 1, 0.8f};
    look->flipX = c.flipX;
    look->flipY = c.flipY;
    look->sortingOrder = 3;
    const Image whole = scene.frame();

    for (const Pieces& cell : kCells) {
      const Vec2 centre = centroidOf(cell);
      Object* fragment = scene.engine.scene().createObject("Crate fragment");
      fragment->setLocalScale(crate->localScale());
      fragment->setRotation(crate->rotation());
      fragment->setPosition(crate->transformPoint(Vec3(centre, 0)));
      Pieces local = cell;
      for (auto& p : local)
        for (Vec2& v : p) v -= centre;
      drawFragmentLikeOriginal(*crate, *fragment, local);
      auto* drawn = fragment->getComponent<MeshRenderer>();
      ASSERT_NE(drawn, nullptr);
      EXPECT_EQ(drawn->sortingOrder, 3);
      EXPECT_EQ(drawn->texture, look->sprite);
    }
    look->setEnabled(false);
    const Image broken = scene.frame();
    // Only the seams between fragments may round differently.
    EXPECT_LT(differingShare(whole, broken), 0.01);
  }
}

TEST(FragmentSprite, AnOriginalWithoutASpriteGivesItsFragmentsNothingToDraw) {
  test::RenderScene scene;
  Object* bare = scene.engine.scene().createObject("Bare");
  bare->addComponent<SpriteRenderer>();
  Object* fragment = scene.engine.scene().createObject("Bare fragment");
  drawFragmentLikeOriginal(*bare, *fragment, kCells[0]);
  EXPECT_EQ(fragment->getComponent<MeshRenderer>(), nullptr);
}

}  // namespace
}  // namespace rd
