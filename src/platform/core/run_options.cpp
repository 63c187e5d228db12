/*
 * Turns the command-line arguments into a RunOptions value, with one static table driving both the
 * parser and the help text. parseRunOptions walks the arguments once, looks each name up in that
 * table and hands the value to the entry's `set`, which checks and stores it in one step. The
 * first refusal ends the parse, and the half-filled options are dropped with it. A repeated flag
 * overwrites its earlier value, except for screenshots, which add up. Flags are judged one at a
 * time, so combinations are not checked here.
 */
#include "platform/core/run_options.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace rd {

namespace {

// Both limits are also spelled out in the help and problem texts of --seconds and --dt, so change
// them together. At the extremes they give 1e6 / 1e-4 = 1e10 frames, more than 32 bits can count.
constexpr double kMaxRunSeconds = 1e6;
constexpr double kMinFrameSeconds = 1e-4;

// Accepts a string only if strtod consumes all of it: "2.5" passes, while "2.5s" fails because
// `end` stops at the "s". The finite test refuses "inf", "nan" and overflow such as "1e999". `out`
// may be overwritten even when the result is false.
bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

// One flag of the command line: its names, what it takes, and its help. `set` reads the value
// (empty for a switch) into the options and returns false when it is not acceptable; the flag's
// `problem` is then the one line the player sees.
struct Flag {
  const char* name;
  const char* alias;  // another spelling, or nullptr
  // Also steers the parser: non-null means the flag must get a value, null means that giving one
  // is an error.
  const char* value;  // what it takes ("FILE"), or nullptr for a switch
  const char* help;
  // Empty for the switches, whose `set` returns true whatever happens, so this text is never
  // needed for them.
  const char* problem;
  // May write into the options before refusing, because a refusal discards the whole RunOptions.
  std::function<bool(RunOptions&, const std::string&)> set;
};

bool text(std::string& out, const std::string& v) {
  out = v;
  return !v.empty();
}

// Built on the first call and constant afterwards, so pointers handed out by findFlag stay valid.
// The order of the entries is the order of the help.
const std::vector<Flag>& flags() {
  static const std::vector<Flag> table = {
      {"--headless", nullptr, nullptr, "run without a window: fixed frame time, scripted input, no sound", "",
       [](RunOptions& o, const std::string&) { return o.headless = true; }},
      {"--scene", nullptr, "NAME", "start in this scene instead of the first of the build (e.g. --scene Game)",
       "--scene needs a scene name", [](RunOptions& o, const std::string& v) { return text(o.scene, v); }},
      {"--seconds", nullptr, "S",
       "quit after S simulated seconds, 0 to 1000000 (headless default 10; a window runs until closed)",
       "--seconds needs a number of seconds from 0 to 1000000",
       [](RunOptions& o, const std::string& v) {
         double d = 0;
         // Bounded, so the count of frames it makes always fits.
         if (!parseNumber(v, d) || d < 0 || d > kMaxRunSeconds) return false;
         // Assigning engages the optional, so "--seconds 0" stays distinct from giving no
         // --seconds at all.
         o.seconds = d;
         return true;
       }},
      {"--dt", nullptr, "D", "frame time of a headless run in seconds, 0.0001 to 1 (default 1/60)",
       "--dt needs a frame time from 0.0001 to 1 seconds",
       [](RunOptions& o, const std::string& v) { return parseNumber(v, o.dt) && o.dt >= kMinFrameSeconds && o.dt <= 1; }},
      {"--seed", nullptr, "N", "seed of the game's random numbers, so a run can be repeated (e.g. --seed 42)",
       "--seed needs a whole number",
       [](RunOptions& o, const std::string& v) {
         // The largest 19-digit number, 9999999999999999999, is below 2^64, so strtoull cannot
         // overflow. Allowing digits only also keeps out "-1", which strtoull would accept and
         // wrap round.
         if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || v.size() > 19) return false;
         o.seed = std::strtoull(v.c_str(), nullptr, 10);
         return true;
       }},
      {"--input", nullptr, "FILE", "play the input script FILE (e.g. tools/scenarios/car_crash.txt)",
       "--input needs a file", [](RunOptions& o, const std::string& v) { return text(o.inputFile, v); }},
      {"--screenshot", nullptr, "T:FILE", "write a PNG of the screen at T seconds; may be given many times",
       "--screenshot needs T:FILE, for example 2.5:hub.png",
       [](RunOptions& o, const std::string& v) {
         // Splits at the first colon, so the file name may hold more of them: "2.5:a:b.png" gives
         // 2.5 and "a:b.png".
         const size_t colon = v.find(':');
         double d = 0;
         if (colon == std::string::npos || !parseNumber(v.substr(0, colon), d) || d < 0 || colon + 1 >= v.size())
           return false;
         o.screenshots.emplace_back(d, v.substr(colon + 1));
         return true;
       }},
      {"--dump", nullptr, "FILE", "at the end, write the live scene and the settings as JSON to FILE",
       "--dump needs a file", [](RunOptions& o, const std::string& v) { return text(o.dumpFile, v); }},
      {"--userdir", "--prefs", "FILE", "keep the settings (progress, coins) in FILE instead of the user folder",
       "--userdir needs a settings file", [](RunOptions& o, const std::string& v) { return text(o.prefsFile, v); }},
      {"--log", nullptr, "FILE", "copy the device log to FILE", "--log needs a file",
       [](RunOptions& o, const std::string& v) { return text(o.logFile, v); }},
      {"--datadir", "--assets", "DIR", "read the game's data from DIR (the folder with build.json)",
       "--datadir needs a folder", [](RunOptions& o, const std::string& v) { return text(o.assets, v); }},
      {"--ads", nullptr, "WHICH", "which simulated ads are available: all (default), none, interstitial, rewarded",
       "--ads takes all, none, interstitial or rewarded",
       [](RunOptions& o, const std::string& v) {
         o.ads = v;
         return v == "all" || v == "none" || v == "interstitial" || v == "rewarded";
       }},
      {"--lang", nullptr, "TAG", "pretend the device's language is TAG (e.g. --lang ru)",
       "--lang needs a language tag such as EN or RU",
       [](RunOptions& o, const std::string& v) {
         o.lang = v;
         return !v.empty() && v.size() <= 16 &&
                v.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_") == std::string::npos;
       }},
      {"--window", nullptr, "WxH", "window or headless screen size in pixels, 64 to 8192 a side (default 1280x720)",
       "--window needs WxH, for example 1280x720",
       [](RunOptions& o, const std::string& v) {
         // Digits only, at most five a side, so no number can overflow on the way in.
         const size_t x = v.find('x');
         // Anything malformed becomes 0, which the minimum of 64 then refuses, so one range check
         // covers every case. "1280x720" gives 1280 and 720; "1280x720x2" leaves "720x2" for the
         // height, which is not all digits and becomes 0. The digit test must precede stoi, which
         // throws on text that is no number.
         const auto side = [](const std::string& t) {
           return !t.empty() && t.size() <= 5 && t.find_first_not_of("0123456789") == std::string::npos ? std::stoi(t) : 0;
         };
         o.windowWidth = x == std::string::npos ? 0 : side(v.substr(0, x));
         o.windowHeight = x == std::string::npos ? 0 : side(v.substr(x + 1));
         return o.windowWidth >= 64 && o.windowHeight >= 64 && o.windowWidth <= 8192 && o.windowHeight <= 8192;
       }},
      {"--audio", nullptr, nullptr, "play sound in a headless run too (it is silent by default)", "",
       [](RunOptions& o, const std::string&) { return o.audio = true; }},
      {"--render", nullptr, "WHEN", "headless drawing: captured (default, only frames that are captured) or every",
       "--render takes captured or every",
       [](RunOptions& o, const std::string& v) {
         o.renderEvery = v == "every";
         return v == "every" || v == "captured";
       }},
      {"--platform", nullptr, "KIND", "play as on a phone (mobile) or a computer (desktop); default: this build's own",
       "--platform takes mobile or desktop",
       [](RunOptions& o, const std::string& v) {
         o.platform = v;
         return v == "mobile" || v == "desktop";
       }},
      {"--check-data", nullptr, nullptr, "load every scene and template, report the first error and quit", "",
       [](RunOptions& o, const std::string&) { return o.checkData = true; }},
      {"--help", "-h", nullptr, "show this help and quit", "",
       [](RunOptions& o, const std::string&) { return o.help = true; }},
      {"--version", "-v", nullptr, "show the version and quit", "",
       [](RunOptions& o, const std::string&) { return o.version = true; }},
  };
  return table;
}

const Flag* findFlag(const std::string& name) {
  for (const Flag& f : flags())
    if (name == f.name || (f.alias && name == f.alias)) return &f;
  return nullptr;
}

}  // namespace

// Generates the flag list from the table, so a new entry shows up without a change here. The text
// ends without a newline.
std::string usageText() {
  std::string out = "usage: ragdoll [FLAG]...   (a flag's value may follow it or come after '=')\n\nflags:\n";
  for (const Flag& f : flags()) {
    std::string names = std::string(f.name) + (f.value ? std::string(" ") + f.value : "");
    if (f.alias) names += std::string(", ") + f.alias;
    // Pads the names to column 26 and keeps at least two spaces when they are longer. "--userdir
    // FILE, --prefs" has 23 characters, so it still fits the column.
    names.resize(std::max<size_t>(names.size() + 2, 26), ' ');
    out += "  " + names + f.help + "\n";
  }
  out +=
      "\nplaying: the mouse is the finger (left button; the right button welds in the playground)\n"
      "  Escape            back (the device's back key): closes a panel, pauses, returns to the hub\n"
      "  arrows, A D W S   walk, drive and turn with the on-screen pad's directions\n"
      "  Space             jump\n"
      "\nsaves: settings.json in the user folder (usually ~/.local/share/studio/ragdoll/), or the file\n"
      "  given by --userdir\n"
      "\nexample: ragdoll --headless --scene Game --seconds 19 --input tools/scenarios/car_crash.txt \\\n"
      "           --screenshot 10.6:crash.png --userdir /tmp/p.json";
  return out;
}

// `args` must not include the program name, since element 0 is already read as a flag. `error` is
// written only on failure. --help and --version merely set their options, so a bad flag after them
// still fails the parse.
std::optional<RunOptions> parseRunOptions(const std::vector<std::string>& args, std::string& error) {
  RunOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    const size_t eq = name.find('=');
    // Only names with two dashes may be joined to a value; "-h=1" is looked up whole and reported
    // as unknown. The first '=' splits, so "--input=a=b.txt" yields "a=b.txt".
    const bool joined = name.rfind("--", 0) == 0 && eq != std::string::npos;
    if (joined) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    const Flag* f = findFlag(name);
    if (!f) {
      error = "unknown flag '" + name + "'";
      return std::nullopt;
    }
    if (!f->value) {
      // Refused rather than ignored, so "--headless=no" cannot switch headless on.
      if (joined) {
        error = std::string(f->name) + " takes no value";
        return std::nullopt;
      }
    } else if (!joined) {
      if (i + 1 >= args.size()) {
        error = f->problem;
        return std::nullopt;
      }
      // Takes the next argument whatever it looks like and steps over it. In "--seconds -1" the
      // "-1" thus reaches `set` and gets the range message instead of "unknown flag".
      value = args[++i];
    }
    if (!f->set(o, value)) {
      error = f->problem;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace rd
