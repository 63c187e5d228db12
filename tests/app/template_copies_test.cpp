// Copies of the game's templates are made from one built prototype each, not from the file: every
// template's copy must be the same scene data as the prototype it came from, with its references
// pointing into the copy.
#include <gtest/gtest.h>

#include "platform/core/assets.h"
#include "platform/core/codec.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "../scene_test.h"

namespace rd::test {
namespace {

class TemplateCopiesTest : public SceneTest {
protected:
  TemplateCopiesTest() : SceneTest(RAGDOLL_SOURCE_ASSETS) {}
};

Json asData(SceneData& data, const Object& root) {
  WriteContext w{WriteContext::Mode::Clone, &root};
  return data.serialize(root, w);
}

TEST_F(TemplateCopiesTest, EveryTemplatesCopyIsItsPrototypeAgain) {
  SceneData& data = engine.data();
  const auto files = listFiles(engine.assetsRoot() + "/templates", ".json");
  ASSERT_GT(files.size(), 50u);
  for (const std::string& file : files) {
    const std::string name = file.substr(0, file.size() - 5);
    const Object& prototype = data.prototype(name);
    Object* copy = data.buildTemplate(name);
    // A reference left pointing at the prototype would be written as a handle, not as a path.
    EXPECT_EQ(asData(data, *copy).dump(), asData(data, prototype).dump()) << name;
    engine.scene().destroyImmediate(copy);
  }
}

TEST_F(TemplateCopiesTest, RagdollCopiesLiveOnTheirOwnAndLeaveThePrototypeAlone) {
  const Object& prototype = engine.data().prototype("sandbox/ragdoll/ragdoll");
  const Json before = asData(engine.data(), prototype);
  Object* a = engine.instantiate("sandbox/ragdoll/ragdoll", {0, 5, 0}, Quat(1, 0, 0, 0));
  Object* b = engine.instantiate("sandbox/ragdoll/ragdoll", {4, 9, 0}, Quat(1, 0, 0, 0));
  ASSERT_TRUE(a && b);
  run(0.5f);
  // Both fell, each with its own bodies; the prototype never went live and did not move.
  EXPECT_LT(a->findChild("Chest")->position().y, 5);
  EXPECT_LT(b->findChild("Chest")->position().y, 9);
  EXPECT_NEAR(b->findChild("Chest")->position().x - a->findChild("Chest")->position().x, 4, 0.5);
  EXPECT_FALSE(prototype.activeInHierarchy());
  EXPECT_EQ(asData(engine.data(), prototype), before);
  EXPECT_EQ(engine.scene().find(prototype.name()), a) << "the prototype is not part of the scene";
}

}  // namespace
}  // namespace rd::test
