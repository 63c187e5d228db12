#pragma once
// The device log: every line goes to stdout and, when set, to a log file. Tests capture it.
#include <functional>
#include <string>
#include <string_view>

namespace rd {

// Writes one line to the device log (a newline is added).
void logLine(std::string_view line);

// Sends the log to a file as well as stdout; an empty path stops writing to a file.
// Returns false (and logs why) when the file cannot be opened.
bool setLogFile(const std::string& path);

// Silences stdout (headless runs and tests keep the console quiet); the file and sinks still get lines.
void setLogToStdout(bool on);

// A capture hook for tests; returns a token for removeLogSink.
int addLogSink(std::function<void(std::string_view)> sink);
void removeLogSink(int token);

// Captures every line written while it lives.
class LogCapture {
public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::string& text() const { return text_; }
  bool contains(std::string_view s) const { return text_.find(s) != std::string::npos; }
  void clear() { text_.clear(); }

private:
  int token_;
  std::string text_;
};

}  // namespace rd
