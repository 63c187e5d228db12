// The sandbox's limbs find the level controller's blood by its registered type and field names, so
// those names must stay as they are.
#include "app/register_all.h"
#include "kids/game_controller_santa.h"
#include "kids_fixture.h"

namespace rd::test {
namespace {

using KidsRegisterTest = KidsTest;

TEST_F(KidsRegisterTest, TheLevelControllerIsFoundByNameWithItsBloodField) {
  registerAllTypes();
  auto& controller = add<kids::GameControllerSanta>("Controller");
  controller.Blood = {"blood_drop"};
  const TypeInfo* info = Registry::global().find(controller);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(controller.typeName(), "GameControllerSanta");
  const FieldInfo* blood = info->field("Blood");
  ASSERT_NE(blood, nullptr);
  EXPECT_EQ(blood->write(controller, WriteContext{}), Json("blood_drop"));
}

}  // namespace
}  // namespace rd::test
