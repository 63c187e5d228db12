/*
 * Exercises SettingsStore mostly against real files in temporary folders. Opening a store loads
 * its file; setters change memory and leave it unsaved until save() succeeds, so the tests reopen
 * the path with a second store to see what reached the disk. Damage is handled at opening: a file
 * unreadable as a whole is moved aside and the store starts empty, while a single bad entry is
 * dropped or clamped and the cleaned file written at once. The last test uses the process-wide
 * store behind openSettings() and settings().
 */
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

// Binary mode keeps the bytes unchanged, which the byte-for-byte checks need. A missing file reads
// as empty.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes before the function returns, so a store opened next sees the full
// text.
void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Returns bare file names in no fixed order; pass them through dir.file() to open them.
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
    // Below the smallest normal float (about 1.18e-38), so a reader that flushes subnormals to
    // zero would fail.
    store.setFloat("tiny", 1e-38f);
    // JSON has no number for NaN or infinity, so these need a form of their own in the file.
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
  // NaN is unequal even to itself, so EXPECT_EQ could not pass.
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
  // The default of 1 shows that a stored 0 is returned as a value and not taken for a missing key.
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

  // Nothing is converted between types: the int 5 read as a float gives the default 2.5, not 5.0.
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
  // Deleting counts as a pending change, to be written by the next save.
  EXPECT_TRUE(store.hasUnsavedChanges());
  store.save();
  EXPECT_FALSE(SettingsStore(path).hasKey("Coins"));
}

TEST(SettingsStore, SaveFailureKeepsTheChangesPending) {
  LogCapture log;
  SettingsStore store("/nonexistent-folder-for-rd-tests/settings.json");
  store.setInt("Coins", 3);
  EXPECT_FALSE(store.save());
  // A failed save loses nothing: the value stays in memory and the changes stay pending, so a
  // later save() can try again.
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
  // A file of zero bytes counts as broken too. The array holds a proper entry, but the top level
  // must be an object. The million open brackets could overflow the stack of a parser that
  // recurses per level.
  const Case cases[] = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() / 2)},
      {"binary garbage", readText(RAGDOLL_TEST_DATA "/services/garbage.bin")},
      {"top level array", R"([{"Coins": {"int": 1}}])"},
      {"top level number", "12"},
      {"nested a million deep", R"({"Coins": )" + std::string(1000000, '[')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder per case, so the one set-aside file expected below cannot come from an earlier
    // case.
    test::TempFolder dir;
    const auto path = dir.file("settings.json");
    writeText(path, c.text);
    LogCapture log;
    SettingsStore store(path);
    EXPECT_EQ(store.toJson(), nlohmann::json::object());
    // Moved, not copied: the path is free for the next save.
    EXPECT_FALSE(fs::exists(path));
    auto aside = brokenFilesBeside(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readText(dir.file(aside[0])), c.text);  // kept byte for byte
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1);
    EXPECT_TRUE(log.contains("moved it to")) << log.text();
  }
}

// One unreadable entry costs that entry only: the others survive, the original is kept aside and
// the cleaned file replaces it.
TEST(SettingsStore, AnEntryThatDoesNotReadIsDroppedOrClampedAndTheRestSurvive) {
  struct Case {
    const char* name;
    const char* bad;          // the entry "Bad" as written in the file
    nlohmann::json expected;  // what "Bad" reads as afterwards; null: dropped
    const char* logged;
  };
  // The integers would expose wrapping. -4294967296 is -2^32, whose low 32 bits are zero, and
  // 18446744073709551615 is 2^64-1, which turns into -1 in a signed 64-bit integer; both must go
  // to the nearer int limit instead. 1e300 becomes the largest float.
  const Case cases[] = {
      {"untyped value", "5", nullptr, "key \"Bad\" is dropped: it is not a typed value"},
      {"untyped array", "[1, [2]]", nullptr, "key \"Bad\" is dropped: it is not one int, float or string value"},
      {"value of the wrong type", R"({"int": "5"})", nullptr, "key \"Bad\" is dropped: it is not a int"},
      {"fraction as int", R"({"int": 1.5})", nullptr, "key \"Bad\" is dropped: it is not a whole int"},
      {"int beyond 32 bits", R"({"int": 99999999999999})", 2147483647, "key \"Bad\" was out of range and is clamped"},
      {"int below 32 bits", R"({"int": -4294967296})", -2147483648LL, "key \"Bad\" was out of range and is clamped"},
      {"huge unsigned int", R"({"int": 18446744073709551615})", 2147483647, "was out of range and is clamped"},
      {"float beyond float range", R"({"float": 1e300})", 3.4028234663852886e38, "was out of range and is clamped"},
      {"two types at once", R"({"int": 5, "float": 5.0})", nullptr, "key \"Bad\" is dropped: it has more than one value"},
      {"unknown type", R"({"bool": true})", nullptr, "key \"Bad\" is dropped: it has an unknown type"},
      {"no type", "{}", nullptr, "key \"Bad\" is dropped: it is not one int, float or string value"},
      {"nested value", R"({"string": {"x": [1]}})", nullptr, "key \"Bad\" is dropped: it is not one int"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder dir;
    const auto path = dir.file("settings.json");
    const std::string text = std::string(R"({"Coins": {"int": 1200}, "Bad": )") + c.bad +
                             R"(, "LevelLoad": {"string": "Game"}})";
    writeText(path, text);
    LogCapture log;
    {
      SettingsStore store(path);
      EXPECT_EQ(store.getInt("Coins"), 1200);
      EXPECT_EQ(store.getString("LevelLoad"), "Game");
      // An absent key gives the null default here, which equals the nullptr of the dropped rows.
      EXPECT_EQ(store.toJson().value("Bad", nlohmann::json()), c.expected);
      // The cleaned contents were already written while opening, so nothing is pending.
      EXPECT_FALSE(store.hasUnsavedChanges());
    }
    EXPECT_TRUE(log.contains(c.logged)) << log.text();
    EXPECT_TRUE(log.contains("the original is kept as")) << log.text();
    ASSERT_EQ(brokenFilesBeside(dir).size(), 1u);
    EXPECT_EQ(readText(path + ".broken-1"), text);  // kept byte for byte
    // A second capture, so that lines from the first opening do not count against the reopened
    // store.
    LogCapture again;
    SettingsStore reopened(path);  // the cleaned file reads without a word
    EXPECT_EQ(reopened.getInt("Coins"), 1200);
    EXPECT_TRUE(again.text().empty()) << again.text();
  }
}

TEST(SettingsStore, HugeFileIsSetAsideWithoutBeingRead) {
  test::TempFolder dir;
  const auto path = dir.file("settings.json");
  writeText(path, "{");
  // 64 MiB, the added bytes reading as zeros. The refusal must name the size, not the contents.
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
  // Opening is what sets the file aside, so a temporary is enough. Braces are needed: with
  // parentheses the statement would declare a new variable named path.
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
  // The dump holds bare values, while the file wraps each in its type, as in {"int": 7}.
  EXPECT_EQ(settings().toJson(),
            (nlohmann::json{{"Coins", 7}, {"sliderCam", 17.0}, {"LevelLoad", "InfiniteMode"}}));

  openSettings("");  // saves what the replaced store had pending
  EXPECT_FALSE(settings().hasKey("Coins"));
  // No save() was called above; the 7 is in the file because replacing the store wrote it.
  EXPECT_EQ(SettingsStore(path).getInt("Coins"), 7);
}

}  // namespace
}  // namespace rd
