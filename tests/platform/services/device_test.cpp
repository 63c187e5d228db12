/*
 * Checks the device answers a game relies on: the language code, the mobile or desktop choice, and
 * which capture file names are accepted.
 */
#include "platform/services/device.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace rd {
namespace {

TEST(DeviceLanguage, OverrideIsReducedToTheLanguageCode) {
  const std::pair<const char*, const char*> cases[] = {
      {"RU", "ru"}, {"ru_RU", "ru"}, {"en-US", "en"}, {"de_DE.UTF-8", "de"}};
  for (auto [tag, code] : cases) {
    setDeviceLanguageOverride(tag);
    EXPECT_EQ(deviceLanguage(), code) << tag;
  }
  setDeviceLanguageOverride("");
}

TEST(Platform, TheOverrideForcesEitherAnswer) {
  setPlatformOverride(PlatformOverride::Mobile);
  EXPECT_TRUE(isMobilePlatform());
  setPlatformOverride(PlatformOverride::Desktop);
  EXPECT_FALSE(isMobilePlatform());
  // The override outlasts the test, so it is reset here; the answer then comes from the build
  // itself.
  setPlatformOverride(PlatformOverride::None);
  EXPECT_FALSE(isMobilePlatform()) << "this build runs on a desktop";
}

TEST(CaptureFilePath, OnlySafeNamesGiveAPath) {
  struct Case {
    std::string name;
    bool allowed;
  };
  // Dots are fine inside a name but not at its start. Separators, spaces, control characters and
  // non-ASCII bytes are refused, and so is a name of 201 characters.
  const Case cases[] = {
      {"ragdoll_ScreenShot-1280X720-0.png", true},
      {"a.b.c", true},
      {"", false},
      {"../escape.png", false},
      {"..", false},
      {".hidden", false},
      {"dir/file.png", false},
      {"C:\\file.png", false},
      {"shot 1.png", false},
      {"shot\n.png", false},
      {"\xd1\x84.png", false},
      {std::string(201, 'a'), false},
  };
  for (const auto& c : cases) {
    // Cut to 40 characters so that the overlong name does not flood the failure text.
    SCOPED_TRACE(c.name.substr(0, 40));
    LogCapture log;
    auto path = captureFilePath(c.name);
    EXPECT_EQ(path.has_value(), c.allowed);
    if (path) {
      EXPECT_EQ(*path, c.name);  // the working folder on desktop
    } else {
      EXPECT_TRUE(log.contains("Screen capture refused")) << log.text();
    }
  }
}

}  // namespace
}  // namespace rd
