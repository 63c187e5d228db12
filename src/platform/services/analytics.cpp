/*
 * Turns each event into one JSON object stamped with the current time and appends it to a file
 * that is opened and closed per event. The path sits in a process-wide optional, set by the caller
 * or filled on first use. File errors end in the log and are not returned.
 */
#include "platform/services/analytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/services/pref_folder.h"

namespace rd {
namespace {

std::optional<std::string>& chosenFile() {
  static std::optional<std::string> file;
  return file;
}

// UTC in ISO 8601 with milliseconds.
std::string timestampNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(millis));
  return text;
}

}  // namespace

void setAnalyticsFile(std::string path) { chosenFile() = std::move(path); }

const std::string& analyticsFile() {
  auto& file = chosenFile();
  // The default is worked out once and kept, so changing the preference folder afterwards does not
  // move the events file.
  if (!file) file = prefFolder() + "analytics.jsonl";
  return *file;
}

void logEvent(std::string_view name) {
  nlohmann::json line = {{"time", timestampNow()}, {"event", std::string(name)}};
  // Invalid UTF-8 in a name is replaced instead of making dump() throw, and the indent of -1 keeps
  // the object on one line.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::FILE* f = std::fopen(analyticsFile().c_str(), "a");
  if (!f) {
    logLine("Analytics event \"" + std::string(name) + "\" lost: cannot open " + analyticsFile());
    return;
  }
  bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // Buffered bytes may reach the disk only at fclose(), so a full disk can first show up here.
  if (std::fclose(f) != 0) written = false;
  if (!written) logLine("Analytics event \"" + std::string(name) + "\" lost: cannot write " + analyticsFile());
}

}  // namespace rd
