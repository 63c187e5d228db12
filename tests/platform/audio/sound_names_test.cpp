// Sounds named by resource path: each name finds a committed clip; an unknown name says so once.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/sound_names.h"
#include "platform/core/log.h"

namespace rd {
namespace {

TEST(SoundNames, EveryNameFindsItsClipAndAnUnknownNameIsReportedOnce) {
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {{"Sounds/click", "sounds/click.wav"},
               {"Sounds/swooshing", "sounds/swoosh.wav"},
               {"Sounds/icecrack", "sounds/ice_crack.wav"}};
  for (const Case& c : cases) {
    auto path = soundByName(c.name);
    ASSERT_TRUE(path) << c.name;
    EXPECT_EQ(path->path, c.path);
    EXPECT_TRUE(std::filesystem::exists(std::string(RAGDOLL_SOURCE_ASSETS) + "/" + path->path)) << c.name;
  }
  LogCapture log;
  EXPECT_FALSE(soundByName("Sounds/kazoo"));
  EXPECT_FALSE(soundByName("Sounds/kazoo"));
  EXPECT_FALSE(soundByName("sounds/click"));  // the names are case-sensitive
  EXPECT_EQ(log.text(), "Sound: no sound is named \"Sounds/kazoo\"\nSound: no sound is named \"sounds/click\"\n");
}

}  // namespace
}  // namespace rd
