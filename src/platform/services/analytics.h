#pragma once
// Custom analytics events, kept locally: one JSON line per event,
// {"time": "2024-05-01T12:00:00.250Z", "event": "Level3"}, appended to a file.
#include <string>
#include <string_view>

namespace rd {

// Appends the event; a file that cannot be written costs one log line and the event.
void logEvent(std::string_view name);

// The events file; until set, prefFolder() + "analytics.jsonl".
void setAnalyticsFile(std::string path);
const std::string& analyticsFile();

}  // namespace rd
