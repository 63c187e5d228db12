// The key table: names and defaults of the store's keys, and the three read patterns.
#include <gtest/gtest.h>

#include "platform/services/settings_store.h"
#include "shell/keys.h"

namespace rd::test {
namespace {

class KeysTest : public ::testing::Test {
protected:
  // Reopening the store before each test makes keys written by an earlier one absent again, which
  // the default and presence checks rely on.
  void SetUp() override { openSettings(""); }
};

TEST_F(KeysTest, AbsentKeysReadAsTheirTableDefaults) {
  struct Case {
    keys::Key<int> key;
    const char* name;
    int fallback;
  };
  const Case cases[] = {
      {keys::kCoins, "Coins", 0},
      {keys::kFirstTime, "First Time", 0},
      {keys::kLevelState[5], "LevelState5", 1},  // star-path level 5 reads as locked
      {keys::kLevelStar[5], "LevelStar5", 0},
      {keys::kLevel[59], "Level59", 0},
      {keys::kCrashLevel[3], "level3", 0},
      {keys::kCrashVehicle[8], "vehicle8", 0},
      {keys::levelWon("Level 12"), "Level 12", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.key.name, c.name);
    EXPECT_EQ(c.key.read(), c.fallback) << c.name;
  }
  EXPECT_EQ(keys::kLevelLoad.read(), "");
  EXPECT_FLOAT_EQ(keys::kSliderSlowMo.read(), 1.7f);
  EXPECT_EQ(keys::kAppId.read(), "com.studio.ragdoll");
  // Must stay after the reads above: it shows that read() hands out the default for an absent key
  // without storing it.
  EXPECT_EQ(settings().toJson().size(), 0u) << "plain reads write nothing";
}

TEST_F(KeysTest, CrashPurchaseAndRescueCompletionKeysAreIndependent) {
  // The two names differ only in the case of the first letter, "level3" against "Level3", so the
  // store has to compare keys case-sensitively. The writes run in both directions: a 1 must not
  // appear under the other key, and a 0 must not clear it.
  keys::kCrashLevel[3].write(1);
  EXPECT_EQ(keys::kCrashLevel[3].read(), 1);
  EXPECT_EQ(keys::kLevel[3].read(), 0);
  keys::kLevel[3].write(1);
  keys::kCrashLevel[3].write(0);
  EXPECT_EQ(keys::kLevel[3].read(), 1);
}

TEST_F(KeysTest, FieldKeptReadsKeepTheFieldAndSeededReadsWriteTheDefaultBack) {
  // The caller's value is used only while the key is absent. Once 0 is stored, readOr(1) gives 0,
  // so a stored zero is not mistaken for a missing key.
  EXPECT_EQ(keys::kSound.readOr(1), 1);
  EXPECT_FALSE(keys::kSound.present()) << "a field-kept read writes nothing";
  keys::kSound.write(0);
  EXPECT_EQ(keys::kSound.readOr(1), 0);

  EXPECT_FALSE(keys::kSliderCam.present());
  // The first seeded read returns 17 and stores it, so the key is present from then on and a later
  // write such as 9.5 wins over the default.
  EXPECT_FLOAT_EQ(keys::kSliderCam.readSeeded(), 17.0f);
  EXPECT_TRUE(keys::kSliderCam.present());
  keys::kSliderCam.write(9.5f);
  EXPECT_FLOAT_EQ(keys::kSliderCam.readSeeded(), 9.5f);
}

}  // namespace
}  // namespace rd::test
