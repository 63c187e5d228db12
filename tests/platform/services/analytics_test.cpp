/*
 * Checks that analytics events go to a file as one JSON object per line, and that an unwritable
 * file costs a log line and not an exception.
 */
#include "platform/services/analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "../../temp_folder.h"

namespace rd {
namespace {

TEST(Analytics, EventsAreAppendedAsJsonLinesWithATimestamp) {
  test::TempFolder dir;
  setAnalyticsFile(dir.file("events.jsonl"));
  logEvent("Level1");
  logEvent("Level \"2\"");
  std::ifstream in(dir.file("events.jsonl"));
  std::vector<nlohmann::json> lines;
  // A line that is not complete JSON makes parse throw, which fails the test.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "Level1");
  EXPECT_EQ(lines[1]["event"], "Level \"2\"");
  for (const auto& line : lines) {
    // 2024-05-01T12:00:00.250Z
    const std::string time = line["time"];
    EXPECT_EQ(time.size(), 24u) << time;
    EXPECT_EQ(time.back(), 'Z');
    EXPECT_EQ(line.size(), 2u);
  }
  // The fixed-width UTC format sorts as text in time order; equal stamps are allowed because both
  // events may fall within one millisecond.
  EXPECT_LE(lines[0]["time"].get<std::string>(), lines[1]["time"].get<std::string>());
}

TEST(Analytics, UnwritableFileCostsOneLogLine) {
  setAnalyticsFile("/nonexistent-folder-for-rd-tests/events.jsonl");
  LogCapture log;
  logEvent("Level1");
  EXPECT_TRUE(log.contains("Analytics event \"Level1\" lost")) << log.text();
}

}  // namespace
}  // namespace rd
