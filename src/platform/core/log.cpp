/*
 * Sends each log line to stdout, the log file and the registered sinks, in that order, under one
 * lock so that lines from different threads do not mix. Each line is flushed at once, so it is out
 * before logLine returns.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace rd {
namespace {
struct LogState {
  std::FILE* file = nullptr;
  bool toStdout = true;
  int nextToken = 1;
  std::map<int, std::function<void(std::string_view)>> sinks;
  // Scene loads log from worker threads; a sink may log in turn.
  std::recursive_mutex mutex;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void logLine(std::string_view line) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  if (s.toStdout) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  if (s.file) {
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fputc('\n', s.file);
    std::fflush(s.file);
  }
  // Sinks run in token order with the lock still held, so a slow sink holds up other logging
  // threads.
  for (auto& [token, sink] : s.sinks) sink(line);
}

bool setLogFile(const std::string& path) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  if (path.empty()) return true;
  s.file = std::fopen(path.c_str(), "w");
  if (!s.file) {
    // The old file is already closed and s.file is null, so this line reaches only stdout and the
    // sinks.
    logLine("Cannot open log file: " + path);
    return false;
  }
  return true;
}

void setLogToStdout(bool on) { state().toStdout = on; }

int addLogSink(std::function<void(std::string_view)> sink) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  int token = s.nextToken++;
  s.sinks[token] = std::move(sink);
  return token;
}

void removeLogSink(int token) {
  std::lock_guard lock(state().mutex);
  state().sinks.erase(token);
}

LogCapture::LogCapture()
    : token_(addLogSink([this](std::string_view line) {
        text_.append(line);
        text_.push_back('\n');
      })) {}

// The sink holds `this`, so it must go before text_ does.
LogCapture::~LogCapture() { removeLogSink(token_); }

}  // namespace rd
