#include "platform/core/run_options.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rd {

std::string usageText() {
  return "usage: ragdoll [--headless] [--scene NAME] [--seconds S] [--dt D] [--seed N] [--input FILE]\n"
         "               [--screenshot T:FILE]... [--dump FILE] [--prefs FILE] [--log FILE]\n"
         "               [--ads all|none|interstitial|rewarded] [--lang TAG] [--window WxH] [--audio]\n"
         "               [--render captured|every] [--assets DIR] [--check-data] [--help] [--version]";
}

namespace {
bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}
}  // namespace

std::optional<RunOptions> parseRunOptions(const std::vector<std::string>& args, std::string& error) {
  RunOptions o;
  auto fail = [&](const std::string& why) {
    error = why;
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    double d = 0;
    if (a == "--headless") o.headless = true;
    else if (a == "--check-data") o.checkData = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--audio") o.audio = true;
    else if (a == "--scene") {
      if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a scene name");
    } else if (a == "--seconds") {
      if (!value(v) || !parseNumber(v, d) || d < 0) return fail("--seconds needs a number of seconds >= 0");
      o.seconds = d;
    } else if (a == "--dt") {
      if (!value(v) || !parseNumber(v, d) || d <= 0 || d > 1) return fail("--dt needs a frame time in (0, 1]");
      o.dt = d;
    } else if (a == "--seed") {
      if (!value(v) || v.empty() || v.find_first_not_of("0123456789") != std::string::npos || v.size() > 19)
        return fail("--seed needs a whole number");
      o.seed = std::strtoull(v.c_str(), nullptr, 10);
    } else if (a == "--input") {
      if (!value(o.inputFile) || o.inputFile.empty()) return fail("--input needs a file");
    } else if (a == "--screenshot") {
      if (!value(v)) return fail("--screenshot needs T:FILE");
      size_t colon = v.find(':');
      if (colon == std::string::npos || !parseNumber(v.substr(0, colon), d) || d < 0 || colon + 1 >= v.size())
        return fail("--screenshot needs T:FILE, for example 2.5:hub.png");
      o.screenshots.emplace_back(d, v.substr(colon + 1));
    } else if (a == "--dump") {
      if (!value(o.dumpFile) || o.dumpFile.empty()) return fail("--dump needs a file");
    } else if (a == "--prefs") {
      if (!value(o.prefsFile) || o.prefsFile.empty()) return fail("--prefs needs a file");
    } else if (a == "--log") {
      if (!value(o.logFile) || o.logFile.empty()) return fail("--log needs a file");
    } else if (a == "--assets") {
      if (!value(o.assets) || o.assets.empty()) return fail("--assets needs a folder");
    } else if (a == "--ads") {
      if (!value(o.ads) || (o.ads != "all" && o.ads != "none" && o.ads != "interstitial" && o.ads != "rewarded"))
        return fail("--ads takes all, none, interstitial or rewarded");
    } else if (a == "--lang") {
      if (!value(o.lang) || o.lang.empty() || o.lang.size() > 16 ||
          o.lang.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_") != std::string::npos)
        return fail("--lang needs a language tag such as EN or RU");
    } else if (a == "--render") {
      if (!value(v) || (v != "captured" && v != "every")) return fail("--render takes captured or every");
      o.renderEvery = v == "every";
    } else if (a == "--window") {
      if (!value(v)) return fail("--window needs WxH");
      int w = 0, h = 0;
      char x = 0, extra = 0;
      if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w < 64 || h < 64 ||
          w > 8192 || h > 8192)
        return fail("--window needs WxH, for example 1280x720");
      o.windowWidth = w;
      o.windowHeight = h;
    } else {
      return fail("unknown flag '" + a + "'");
    }
  }
  return o;
}

}  // namespace rd
