// Writing a body's pose into its object's parent frame: the short inverse gives glm's numbers
// exactly, and an object's matrix is still translate * rotate * scale, number for number.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <random>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/detail/frame_inverse.h"

namespace rd {
namespace {

using physics_detail::FrameInverse;

Mat4 trs(const Vec3& p, const Quat& q, const Vec3& s) {
  return glm::scale(glm::translate(Mat4(1.0f), p) * glm::mat4_cast(q), s);
}

struct Draw {
  std::mt19937 random{7};
  float in(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
  Vec3 place() { return {in(-50, 50), in(-50, 50), in(-20, 20)}; }
  // Mirrors, squashes and plain ones, as scenes have them.
  Vec3 scale() {
    const float pick = in(0, 3);
    if (pick < 1) return {1, 1, 1};
    if (pick < 2) return {-1, 1, 1};
    return {in(-3, 3), in(0.1f, 3), in(0.5f, 2)};
  }
};

TEST(FrameInverseTest, PlanarParentsGiveGlmsNumbersAndOthersTheGeneralInverse) {
  Draw draw;
  for (int i = 0; i < 2000; ++i) {
    // A chain of one to three parents, each turned about z; every fourth chain also tilts out of
    // the plane (a mirrored sprite turned about y), which takes the general inverse.
    Mat4 world(1.0f);
    for (int depth = i % 3; depth >= 0; --depth) {
      Quat turn = rotationZ(draw.in(-720, 720));
      if (i % 4 == 3) turn = glm::angleAxis(draw.in(-3, 3), Vec3(0, 1, 0)) * turn;
      world = trs(draw.place(), turn, draw.scale()) * world;
    }
    const Vec3 point = draw.place();
    const Vec3 expected(glm::inverse(world) * glm::vec4(point, 1.0f));
    const Vec3 got = FrameInverse(world).toLocal(point);
    ASSERT_EQ(got.x, expected.x) << "chain " << i;
    ASSERT_EQ(got.y, expected.y) << "chain " << i;
    ASSERT_EQ(got.z, expected.z) << "chain " << i;
  }
}

TEST(FrameInverseTest, AnObjectsMatrixIsTranslateRotateScale) {
  Draw draw;
  Engine engine;
  Object* o = engine.scene().createObject("o");
  for (int i = 0; i < 500; ++i) {
    const Vec3 p = draw.place(), s = draw.scale();
    const Quat q = glm::normalize(Quat(draw.in(-1, 1), draw.in(-1, 1), draw.in(-1, 1), draw.in(-1, 1)));
    o->setLocalPosition(p);
    o->setLocalRotation(q);
    o->setLocalScale(s);
    const Mat4 expected = trs(p, o->localRotation(), s);
    const Mat4 got = o->localMatrix();
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) ASSERT_EQ(got[c][r], expected[c][r]) << "case " << i << " [" << c << "][" << r << "]";
  }
}

}  // namespace
}  // namespace rd
