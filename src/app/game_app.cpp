#include "app/game_app.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/frame_log.h"
#include "app/modules.h"
#include "app/register_all.h"
#include "platform/core/assets.h"
#include "platform/core/dump.h"
#include "platform/core/engine.h"
#include "platform/core/input_event.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_data.h"
#include "platform/core/run_options.h"
#include "platform/render/raster_disk_cache.h"
#include "platform/services/ads_service.h"
#include "platform/services/device.h"
#include "platform/services/links.h"
#include "platform/services/pref_folder.h"
#include "platform/services/settings_store.h"

namespace rd {

namespace {

constexpr double kDefaultHeadlessSeconds = 10.0;

bool writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

std::optional<std::vector<InputEvent>> loadInput(const std::string& file) {
  if (file.empty()) return std::vector<InputEvent>{};
  std::string why;
  auto text = readFile(file, kMaxDataFileBytes, &why);
  if (!text) {
    logLine("Cannot read the input file " + file + ": it " + why);
    return std::nullopt;
  }
  std::string error;
  auto events = parseInputScript(*text, file, error);
  if (!events) logLine("Bad input file: " + error);
  return events;
}

// Plays a list of timed events and screenshots against a clock of unscaled seconds.
class Timeline {
public:
  // `synchronous`: a screenshot is written before screenshot() returns (headless), so it can be
  // checked at once.
  Timeline(std::vector<InputEvent> events, std::vector<std::pair<double, std::string>> shots, bool synchronous)
      : events_(std::move(events)), shots_(std::move(shots)), synchronous_(synchronous) {
    std::stable_sort(shots_.begin(), shots_.end(), [](auto& a, auto& b) { return a.first < b.first; });
  }
  void deliverInput(Engine& engine, double now) {
    while (nextEvent_ < events_.size() && events_[nextEvent_].time <= now + 1e-9)
      engine.inputEvent(events_[nextEvent_++]);
  }
  void takeScreenshots(Engine& engine, double now) {
    while (nextShot_ < shots_.size() && shots_[nextShot_].first <= now + 1e-9) {
      const std::string& file = shots_[nextShot_++].second;
      // A stale file of that name must not pass for this run's picture.
      std::error_code ec;
      std::filesystem::remove(file, ec);
      if (!engine.screenshot(file)) {
        logLine("Screenshot not taken (no renderer): " + file);
        failed_ = true;
      } else if (synchronous_ && !std::filesystem::exists(file, ec)) {
        failed_ = true;  // the renderer has said why
      }
    }
  }
  // A screenshot that was asked for and not written.
  bool failed() const { return failed_; }
  bool screenshotsLeft() const { return nextShot_ < shots_.size(); }
  // Whether a screenshot falls due by `now`, so the frame ending then must be drawn.
  bool screenshotDue(double now) const { return screenshotsLeft() && shots_[nextShot_].first <= now + 1e-9; }

private:
  std::vector<InputEvent> events_;
  std::vector<std::pair<double, std::string>> shots_;
  size_t nextEvent_ = 0, nextShot_ = 0;
  bool synchronous_;
  bool failed_ = false;
};

void runHeadless(Engine& engine, const RunOptions& o, Timeline& timeline, FrameLog& log) {
  double seconds = o.seconds.value_or(kDefaultHeadlessSeconds);
  double now = 0;
  long frames = 0;
  const long maxFrames = static_cast<long>(std::ceil(seconds / o.dt - 1e-9));
  timeline.deliverInput(engine, now);
  while (!engine.quitRequested() && frames < maxFrames) {
    // The software renderer is slow; a frame nobody captures skips drawing unless asked.
    engine.setDrawing(o.renderEvery || timeline.screenshotDue((frames + 1) * o.dt));
    log.frame(engine, static_cast<float>(o.dt));
    ++frames;
    now = frames * o.dt;
    timeline.takeScreenshots(engine, now);
    timeline.deliverInput(engine, now);
  }
}

void runWindowed(Engine& engine, const RunOptions& o, Timeline& timeline, FrameLog& log) {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 start = SDL_GetPerformanceCounter();
  Uint64 last = start;
  while (!engine.quitRequested()) {
    Uint64 nowTicks = SDL_GetPerformanceCounter();
    double now = (nowTicks - start) / freq;
    float dt = static_cast<float>((nowTicks - last) / freq);
    last = nowTicks;
    timeline.deliverInput(engine, now);
    log.frame(engine, dt);
    timeline.takeScreenshots(engine, (SDL_GetPerformanceCounter() - start) / freq);
    if (o.seconds && now >= *o.seconds) break;
    // Frame pacing when the display does not sync: sleep off what is left of the frame.
    int target = std::max(1, engine.time().targetFrameRate);
    double spent = (SDL_GetPerformanceCounter() - nowTicks) / freq;
    double left = 1.0 / target - spent;
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
  }
}

}  // namespace

int runGame(const std::string& executablePath, const std::vector<std::string>& args) {
  std::string error;
  auto parsed = parseRunOptions(args, error);
  if (!parsed) {
    std::fprintf(stderr, "ragdoll: %s\n%s\n", error.c_str(), usageText().c_str());
    return 2;
  }
  RunOptions o = *parsed;
  if (o.help) {
    std::printf("%s\n", usageText().c_str());
    return 0;
  }
  if (o.version) {
    std::printf("ragdoll %s\n", RAGDOLL_VERSION);
    return 0;
  }
  if (!o.logFile.empty() && !setLogFile(o.logFile)) return 1;
  try {
    registerAllTypes();
  } catch (const RegistryError& e) {
    logLine(std::string("Type registry: ") + e.what());
    return 1;
  }
  std::string assets = findAssetsRoot(executablePath, o.assets);
  if (assets.empty()) {
    logLine("Cannot find the game's assets folder (assets/build.json); use --assets DIR");
    return 1;
  }
  if (o.seed) Random::seed(*o.seed);
  Engine engine(assets);

  if (o.checkData) {
    std::string problem = engine.data().checkAll();
    if (!problem.empty()) {
      logLine("Scene data error: " + problem);
      return 1;
    }
    logLine("Scene data OK");
    return 0;
  }

  if (!o.prefsFile.empty()) {
    // Everything the run keeps (analytics, promo files) goes beside the chosen settings file.
    std::filesystem::path folder = std::filesystem::path(o.prefsFile).parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    setPrefFolder(folder.empty() ? "." : folder.string());
  }
  // Sprites rasterised in earlier runs are read back from the user folder.
  RasterDiskCache::global().open(prefFolder() + "sprite-cache");
  // Headless runs record links instead of opening a browser.
  setLinkRecording(o.headless);
  openSettings(o.prefsFile.empty() ? defaultSettingsPath() : o.prefsFile);
  if (!o.prefsFile.empty() && settings().path().empty()) return 2;  // refused; the store said why
  ads().setMode(parseAdsMode(o.ads).value_or(AdsMode::All));
  if (!o.lang.empty()) setDeviceLanguageOverride(o.lang);
  if (!o.platform.empty())
    setPlatformOverride(o.platform == "mobile" ? PlatformOverride::Mobile : PlatformOverride::Desktop);

  auto events = loadInput(o.inputFile);
  if (!events) return 2;
  if (!addGameModules(engine, o, error)) {
    std::fprintf(stderr, "ragdoll: %s\n", error.c_str());
    return 1;
  }
  FrameLog frameLog;
  // A window never waits for a load's worker; nor does a headless run that is timed, so it loads
  // as the game does. Other headless runs wait, and play the same frames every time.
  engine.setWaitForLoads(o.headless && !frameLog.on());
  std::string first = o.scene.empty() ? (engine.buildScenes().empty() ? "" : engine.buildScenes()[0]) : o.scene;
  if (!frameLog.loadFirst(engine, first)) return 1;

  Timeline timeline(std::move(*events), o.screenshots, o.headless);
  if (o.headless) runHeadless(engine, o, timeline, frameLog);
  else runWindowed(engine, o, timeline, frameLog);

  if (!o.dumpFile.empty()) {
    nlohmann::json dump = dumpScene(engine);
    dump["prefs"] = settings().toJson();
    if (!writeText(o.dumpFile, dump.dump(1) + "\n")) {
      logLine("Cannot write the dump " + o.dumpFile);
      engine.shutdown();
      return 1;
    }
  }
  engine.shutdown();
  return timeline.failed() ? 1 : 0;
}

}  // namespace rd
