#include "platform/services/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/core/log.h"
#include "platform/services/file_io.h"
#include "../../temp_folder.h"

namespace rd {
namespace {

namespace fs = std::filesystem;

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> brokenFilesBeside(const test::TempFolder& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.path())) {
    auto name = e.path().filename().string();
    if (name.find(".broken-") != std::string::npos) names.push_back(name);
  }
  return names;
}

TEST(SettingsStore, EveryTypeSurvivesSaveAndReopen) {
  test::TempFolder dir;
  const auto path = dir.file("settings.json");
  {
    SettingsStore store(path);
    store.setInt("Coins", 1200);
    store.setInt("min", std::numeric_limits<int>::min());
    store.setFloat("sliderSlowMo", 1.7f);
    store.setFloat("tiny", 1e-38f);
    store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.setFloat("minusInf", -std::numeric_limits<float>::infinity());
    store.setString("LevelLoad", "InfiniteMode");
    store.setString("quoted", "line\n\"quote\" \\ \xd0\x96");
    store.setString("", "empty key");
    ASSERT_TRUE(store.save());
  }
  SettingsStore store(path);
  EXPECT_EQ(store.getInt("Coins"), 1200);
  EXPECT_EQ(store.getInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.getFloat("sliderSlowMo"), 1.7f);  // exact, not approximately
  EXPECT_EQ(store.getFloat("tiny"), 1e-38f);
  EXPECT_TRUE(std::isnan(store.getFloat("nan")));
  EXPECT_EQ(store.getFloat("minusInf"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(store.getString("LevelLoad"), "InfiniteMode");
  EXPECT_EQ(store.getString("quoted"), "line\n\"quote\" \\ \xd0\x96");
  EXPECT_EQ(store.getString(""), "empty key");
  EXPECT_FALSE(store.hasUnsavedChanges());
}

TEST(SettingsStore, ReadsAHandWrittenFile) {
  SettingsStore store(RAGDOLL_TEST_DATA "/services/good_settings.json");
  EXPECT_EQ(store.getInt("Coins"), 1200);
  EXPECT_EQ(store.getInt("LevelState5", 1), 0);
  EXPECT_EQ(store.getFloat("sliderCam"), 17.5f);
  EXPECT_EQ(store.getString("SLanguageL"), "RU");
}

TEST(SettingsStore, AbsentKeysAndOtherTypesGiveTheReadersDefault) {
  SettingsStore store;
  store.setInt("Coins", 5);
  store.setFloat("sliderCam", 17.0f);
  store.setString("LevelLoad", "Level3");

  EXPECT_EQ(store.getInt("missing"), 0);
  EXPECT_EQ(store.getInt("LevelState5", 1), 1);
  EXPECT_EQ(store.getFloat("missing"), 0.0f);
  EXPECT_EQ(store.getFloat("missing", 1.7f), 1.7f);
  EXPECT_EQ(store.getString("missing"), "");
  EXPECT_EQ(store.getString("missing", "x"), "x");

  EXPECT_EQ(store.getFloat("Coins", 2.5f), 2.5f);
  EXPECT_EQ(store.getString("Coins", "d"), "d");
  EXPECT_EQ(store.getInt("sliderCam", 7), 7);
  EXPECT_EQ(store.getInt("LevelLoad", 3), 3);

  // Keys are case-sensitive: "level3" and "Level3" are different keys.
  store.setInt("level3", 1);
  EXPECT_FALSE(store.hasKey("Level3"));
  EXPECT_TRUE(store.hasKey("level3"));

  // A write with another type replaces the value.
  store.setString("Coins", "many");
  EXPECT_EQ(store.getInt("Coins", -1), -1);
  EXPECT_EQ(store.getString("Coins"), "many");
}

TEST(SettingsStore, DeleteAllEmptiesTheStoreAndTheFileOnSave) {
  test::TempFolder dir;
  const auto path = dir.file("settings.json");
  SettingsStore store(path);
  store.setInt("Coins", 1000);
  store.setInt("First Time", 1);
  store.save();
  store.deleteAll();
  EXPECT_FALSE(store.hasKey("Coins"));
  EXPECT_FALSE(store.hasKey("First Time"));
  EXPECT_TRUE(store.hasUnsavedChanges());
  store.save();
  EXPECT_FALSE(SettingsStore(path).hasKey("Coins"));
}

TEST(SettingsStore, SaveFailureKeepsTheChangesPending) {
  LogCapture log;
  SettingsStore store("/nonexistent-folder-for-rd-tests/settings.json");
  store.setInt("Coins", 3);
  EXPECT_FALSE(store.save());
  EXPECT_TRUE(store.hasUnsavedChanges());
  EXPECT_EQ(store.getInt("Coins"), 3);
  EXPECT_TRUE(log.contains("Settings not saved: cannot create"));
}

TEST(SettingsStore, BrokenFilesAreSetAsideAndTheStoreStartsEmpty) {
  const std::string good = readText(RAGDOLL_TEST_DATA "/services/good_settings.json");
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() / 2)},
      {"binary garbage", readText(RAGDOLL_TEST_DATA "/services/garbage.bin")},
      {"top level array", R"([{"Coins": {"int": 1}}])"},
      {"untyped value", R"({"Coins": 5})"},
      {"value of the wrong type", R"({"Coins": {"int": "5"}})"},
      {"fraction as int", R"({"Coins": {"int": 1.5}})"},
      {"int beyond 32 bits", R"({"Coins": {"int": 4294967296}})"},
      {"float beyond float range", R"({"sliderCam": {"float": 1e300}})"},
      {"two types at once", R"({"Coins": {"int": 5, "float": 5.0}})"},
      {"unknown type", R"({"Coins": {"bool": true}})"},
      {"one bad entry among good ones", R"({"a": {"int": 1}, "b": {"string": 2}})"},
      {"nested a million deep", R"({"Coins": )" + std::string(1000000, '[')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder dir;
    const auto path = dir.file("settings.json");
    writeText(path, c.text);
    LogCapture log;
    SettingsStore store(path);
    EXPECT_EQ(store.toJson(), nlohmann::json::object());
    EXPECT_FALSE(fs::exists(path));
    auto aside = brokenFilesBeside(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readText(dir.file(aside[0])), c.text);  // kept byte for byte
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1);
    EXPECT_TRUE(log.contains("moved it to")) << log.text();
  }
}

TEST(SettingsStore, HugeFileIsSetAsideWithoutBeingRead) {
  test::TempFolder dir;
  const auto path = dir.file("settings.json");
  writeText(path, "{");
  fs::resize_file(path, 64u << 20);  // sparse: costs no disk and no time
  LogCapture log;
  SettingsStore store(path);
  EXPECT_EQ(store.toJson(), nlohmann::json::object());
  EXPECT_TRUE(fs::exists(path + ".broken-1"));
  EXPECT_TRUE(log.contains("more than the")) << log.text();
}

TEST(SettingsStore, ASecondBrokenFileDoesNotReplaceTheFirstOneSetAside) {
  test::TempFolder dir;
  const auto path = dir.file("settings.json");
  writeText(path, "first");
  SettingsStore{path};
  writeText(path, "second");
  SettingsStore{path};
  EXPECT_EQ(readText(path + ".broken-1"), "first");
  EXPECT_EQ(readText(path + ".broken-2"), "second");
}

TEST(SettingsStore, ProcessStoreFollowsOpenSettingsAndDumpsPlainValues) {
  test::TempFolder dir;
  const auto path = dir.file("prefs.json");
  openSettings(path).setInt("Coins", 7);
  settings().setFloat("sliderCam", 17.0f);
  settings().setString("LevelLoad", "InfiniteMode");
  EXPECT_EQ(settings().toJson(),
            (nlohmann::json{{"Coins", 7}, {"sliderCam", 17.0}, {"LevelLoad", "InfiniteMode"}}));

  openSettings("");  // saves what the replaced store had pending
  EXPECT_FALSE(settings().hasKey("Coins"));
  EXPECT_EQ(SettingsStore(path).getInt("Coins"), 7);
}

}  // namespace
}  // namespace rd
