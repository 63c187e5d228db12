#pragma once
// The command line of the game executable: windowed play or headless runs for tests and review.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rd {

struct RunOptions {
  bool headless = false;
  std::string scene;          // start here instead of build index 0
  std::optional<double> seconds;  // simulated seconds, then quit
  double dt = 1.0 / 60.0;     // fixed frame time of headless runs
  std::optional<unsigned long long> seed;
  std::string inputFile;
  std::vector<std::pair<double, std::string>> screenshots;  // time, PNG file
  std::string dumpFile;
  std::string prefsFile;
  std::string logFile;
  std::string ads = "all";    // all | none | interstitial | rewarded
  std::string lang;           // device language override
  std::string platform;       // "mobile" or "desktop" overrides the platform query; "" the build's own
  int windowWidth = 1280, windowHeight = 720;
  bool checkData = false;
  bool help = false;
  bool version = false;
  bool audio = false;         // headless runs are silent unless asked
  bool renderEvery = false;   // headless runs draw only the frames they capture unless asked
  std::string assets;         // assets folder override
};

// Parses argv; on a bad flag or value returns nothing and sets `error` to one line.
std::optional<RunOptions> parseRunOptions(const std::vector<std::string>& args, std::string& error);
std::string usageText();

}  // namespace rd
