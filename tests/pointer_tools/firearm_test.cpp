// The guns fire one bullet a press of F, only while held, from the muzzle along its right axis; the
// rifle flashes its muzzle; bullets never strike the gun that fired them.
#include <glm/geometric.hpp>

#include "platform/core/log.h"
#include "platform/render/particle_system.h"
#include "pointer_tools/bullets.h"
#include "pointer_tools/default_pistol.h"
#include "pointer_tools/default_rifle.h"
#include "pointer_tools_fixture.h"

namespace rd::test {
namespace {

using namespace pointer_tools;

// Instantiates the gun templates, takes hold of them with a simulated mouse press and fires with
// the F key, then inspects the bullets found in the scene. A press has to land on the gun before F
// does anything, and lifting the button ends the hold. Each pointer call runs a frame and each tap
// runs two, so results can be read straight afterwards.
class FirearmTest : public PointerToolsTest {
protected:
  std::vector<Object*> bullets() {
    std::vector<Object*> out;
    engine.scene().forEachObject([&](Object& o) {
      // An object marked for destruction can still be visited here, so it is left out of the
      // count.
      if (o.getComponent<Bullets>() && !o.destroying()) out.push_back(&o);
    });
    return out;
  }
};

TEST_F(FirearmTest, APistolFiresOnlyWhileHeldOneBulletAPressAlongItsMuzzle) {
  Object* pistol = engine.instantiate("pointer_tools/pistol", {0, 0, 0}, rotationZ(30));
  auto* gun = pistol->getComponent<defaultPistol>();
  ASSERT_NE(gun, nullptr);
  gun->bulletSpeed = 10;
  frame();
  tap("F");
  EXPECT_TRUE(bullets().empty()) << "not held";

  press(pixelOf({0, 0.1f, 0}));
  EXPECT_TRUE(gun->safetyOff);
  tap("F");
  tap("F");
  const auto shot = bullets();
  ASSERT_EQ(shot.size(), 2u);
  // At 30 degrees this is about (0.87, 0.5), so with a speed of 10 the bullets should fly at about
  // (8.7, 5).
  const Vec2 along{std::cos(glm::radians(30.0f)), std::sin(glm::radians(30.0f))};
  for (Object* b : shot) {
    const Vec2 v = body(b).velocity();
    EXPECT_NEAR(v.x, 10 * along.x, 0.05f);
    EXPECT_NEAR(v.y, 10 * along.y, 0.05f);
  }
  lift(pixelOf({0, 0.1f, 0}));
  EXPECT_FALSE(gun->safetyOff);
  tap("F");
  // Still the two from before: the tap after letting go added none.
  EXPECT_EQ(bullets().size(), 2u);
  EXPECT_FALSE(pistol->destroying()) << "its own bullets pass out of it";
}

TEST_F(FirearmTest, TheRifleFlashesItsMuzzleAndFiresItsBullet) {
  Object* rifle = engine.instantiate("pointer_tools/rifle", {0, 0, 0}, Quat(1, 0, 0, 0));
  auto* gun = rifle->getComponent<DefaultRifle>();
  ASSERT_NE(gun, nullptr);
  auto* flash = rifle->getComponentInChildren<ParticleSystem>();
  ASSERT_NE(flash, nullptr);
  frame();
  EXPECT_FALSE(flash->isPlaying());
  press(pixelOf({-0.5f, 0, 0}));
  tap("F");
  EXPECT_TRUE(flash->isPlaying());
  int shot = 0;
  // The comparison adds 1 for each object of that name and 0 for the rest.
  engine.scene().forEachObject([&](Object& o) { shot += o.name() == "RifleBullet"; });
  EXPECT_EQ(shot, 1);
}

TEST_F(FirearmTest, WithoutMuzzleOrBulletNothingIsFiredAndOneLineSaysWhy) {
  Object* pistol = engine.instantiate("pointer_tools/pistol", {0, 0, 0}, Quat(1, 0, 0, 0));
  auto* gun = pistol->getComponent<defaultPistol>();
  frame();
  press(pixelOf({0, 0.1f, 0}));
  // Emptied only after the press, so the gun is held and the missing bullet alone stops the shot.
  gun->bulletMold = {};
  LogCapture log;
  tap("F");
  EXPECT_TRUE(log.contains("no bullet to fire")) << log.text();
  // The bullet is still missing as well, so this also shows that the muzzle is reported even when
  // both are absent.
  gun->bulletSpawnPoint = nullptr;
  tap("F");
  EXPECT_TRUE(log.contains("no muzzle to fire from")) << log.text();
  EXPECT_TRUE(bullets().empty());
}

}  // namespace
}  // namespace rd::test
