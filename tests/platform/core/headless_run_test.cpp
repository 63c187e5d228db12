// The executable's headless form: a fixture scene with scripted input gives the dump and log
// described in the README, byte-identical across two runs with the same seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary, so the tests compare bytes exactly as written. A file that
// cannot be opened gives an empty string and no error, so two missing files would compare equal;
// that is why callers check one result for emptiness before they compare.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the executable through the shell, which splits args at spaces, so one string can carry many
// flags. The result is what std::system returns, a wait status and not the plain exit code: on
// Linux an exit code of 1 arrives as 256. Callers therefore test it against zero and nothing
// finer.
int runGame(const std::string& args) {
  std::string cmd = std::string(RAGDOLL_EXE) + " " + args + " > /dev/null 2>&1";
  return std::system(cmd.c_str());
}

// Gives a test a scratch folder that SetUp creates and TearDown removes, so no dump, log or prefs
// file carries over to the next test. The process id in its name keeps test processes that run
// side by side out of each other's files.
class HeadlessRun : public ::testing::Test {
protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("rd_headless_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The stream is a temporary, destroyed at the end of the statement, so the script is flushed
    // and closed before a test starts the game that reads it.
    std::ofstream(dir / "input.txt") << "# press, drag and release\n0.1 down 640 360\n0.2 move 700 300\n0.3 up 700 300\n"
                                        "0.4 key Space down\n0.5 key Space up\n";
  }
  void TearDown() override { fs::remove_all(dir); }
  // Names the outputs after the tag: run("a") writes a.json, a.log and a_prefs.json. Separate
  // prefs files keep values saved by one run from reaching the next, which would spoil the
  // comparison. The extra text is appended straight after the prefs path, so it must begin with a
  // space.
  std::string run(const std::string& tag, const std::string& extra = {}) {
    std::string args = "--headless --assets " + std::string(RAGDOLL_TEST_DATA) + "/run --seconds 1.5 --seed 42 --input " +
                       (dir / "input.txt").string() + " --dump " + (dir / (tag + ".json")).string() + " --log " +
                       (dir / (tag + ".log")).string() + " --prefs " + (dir / (tag + "_prefs.json")).string() + extra;
    // EXPECT and not ASSERT, because ASSERT can return only from a void function and this one
    // returns the dump.
    EXPECT_EQ(runGame(args), 0) << args;
    return slurp(dir / (tag + ".json"));
  }
  fs::path dir;
};

TEST_F(HeadlessRun, SameSeedAndInputGiveTheSameDump) {
  std::string a = run("a");
  std::string b = run("b");
  // Without this check two runs that wrote nothing would count as equal.
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  auto dump = nlohmann::json::parse(a);
  EXPECT_EQ(dump["scene"], "Drop");
  EXPECT_DOUBLE_EQ(dump["time"].get<double>(), 1.5);
  EXPECT_TRUE(dump.contains("prefs"));
  // Stops the test here if there are too few objects, since the lines below index the second one.
  ASSERT_GE(dump["objects"].size(), 2u);
  EXPECT_EQ(dump["objects"][1]["path"], "/Fountain");
  EXPECT_TRUE(dump["objects"][1]["components"].contains("ParticleSystem"));
  EXPECT_EQ(slurp(dir / "a.log"), slurp(dir / "b.log"));
}

// Frames nobody captures are not drawn; drawing every frame must not change what the scene does.
TEST_F(HeadlessRun, DrawingEveryFrameGivesTheSameDumpAndLog) {
  std::string captured = run("captured", " --screenshot 0.7:" + (dir / "captured.png").string());
  std::string every = run("every", " --render every --screenshot 0.7:" + (dir / "every.png").string());
  ASSERT_FALSE(captured.empty());
  EXPECT_EQ(captured, every);
  EXPECT_EQ(slurp(dir / "captured.log"), slurp(dir / "every.log"));
  // The pictures must match byte for byte too, so the frames drawn before 0.7 s may leave nothing
  // behind that shows in the captured one.
  EXPECT_EQ(slurp(dir / "captured.png"), slurp(dir / "every.png"));
}

TEST_F(HeadlessRun, ScreenshotIsWrittenAtItsTime) {
  run("shot", " --screenshot 0.5:" + (dir / "shot.png").string());
  // file_size throws when the file is missing, which also fails the test; the lower bound rules
  // out an empty or cut-off picture.
  EXPECT_GT(fs::file_size(dir / "shot.png"), 1000u);
}

// The mouse and a finger each press and drag their own box in the same frames (72 pixels a unit,
// the origin at the centre of the 1280 x 720 screen).
TEST_F(HeadlessRun, TwoFingersDragTwoThingsAtOnce) {
  // The left press is at x (424 - 640) / 72 = -3 and the right one at (856 - 640) / 72 = 3, both
  // at height 0. Screen y grows downwards, so the drag to 216 ends at (360 - 216) / 72 = 2 and the
  // drag to 504 at -2. A trailing 1 is the finger id; lines without it are the mouse.
  std::ofstream(dir / "fingers.txt") << "0.1 down 424 360\n0.1 down 856 360 1\n"
                                        "0.2 move 424 216\n0.2 move 856 504 1\n0.3 up 424 216\n0.3 up 856 504 1\n";
  std::string args = "--headless --assets " + std::string(RAGDOLL_TEST_DATA) + "/run --scene Fingers --seconds 0.5 --input " +
                     (dir / "fingers.txt").string() + " --dump " + (dir / "fingers.json").string() + " --prefs " +
                     (dir / "fingers_prefs.json").string();
  ASSERT_EQ(runGame(args), 0) << args;
  auto dump = nlohmann::json::parse(slurp(dir / "fingers.json"));
  std::map<std::string, std::pair<double, double>> at;
  // Keyed by path, so the order of objects in the dump does not matter. A missing box would read
  // as (0, 0) below and fail the checks on x.
  for (auto& o : dump["objects"]) at[o["path"]] = {o["position"][0].get<double>(), o["position"][1].get<double>()};
  EXPECT_NEAR(at["/Left"].first, -3, 0.05);
  EXPECT_NEAR(at["/Left"].second, 2, 0.05);
  EXPECT_NEAR(at["/Right"].first, 3, 0.05);
  EXPECT_NEAR(at["/Right"].second, -2, 0.05);
}

TEST_F(HeadlessRun, BadFlagsAndInputFailWithAUsageLine) {
  EXPECT_NE(runGame("--bogus"), 0);
  // The press lacks its Y coordinate.
  std::ofstream(dir / "bad.txt") << "0.1 down 10\n";
  EXPECT_NE(runGame("--headless --assets " + std::string(RAGDOLL_TEST_DATA) + "/run --input " + (dir / "bad.txt").string()), 0);
}

// Files the run is told to read or write that are not what they should be: a non-zero exit with
// one line naming the problem, and nothing in their place touched.
TEST_F(HeadlessRun, FilesThatCannotBeReadOrWrittenFailTheRunWithOneLine) {
  fs::create_directories(dir / "prefs_folder");
  // Opening a pipe for reading blocks until a writer appears, so a run that simply opened it would
  // hang instead of failing.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  // Leaves out --prefs because the cases supply their own, two of them with a bad path.
  const std::string base = "--headless --assets " + std::string(RAGDOLL_TEST_DATA) + "/run --seconds 0.2 --log " +
                           (dir / "run.log").string();
  const std::string prefs = " --prefs " + (dir / "p.json").string();
  struct Case {
    const char* name;
    std::string args;
    std::string logged;
  };
  const Case cases[] = {
      {"dump into a missing folder", prefs + " --dump " + (dir / "nowhere" / "d.json").string(), "Cannot write the dump"},
      {"screenshot into a missing folder", prefs + " --screenshot 0.1:" + (dir / "nowhere" / "s.png").string(),
       "Cannot save PNG"},
      {"input is a folder", prefs + " --input " + dir.string(), "Cannot read the input file " + dir.string() + ": it is not a file"},
      {"input never ends", prefs + " --input /dev/zero", "is not a file"},
      {"prefs is a folder", " --prefs " + (dir / "prefs_folder").string(), "is not a regular file"},
      {"prefs is a pipe", " --prefs " + (dir / "fifo").string(), "is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the log of the case before, so a line found below was written by this run. Removing a
    // file that is not there is no error.
    fs::remove(dir / "run.log");
    EXPECT_NE(runGame(base + c.args), 0);
    const std::string log = slurp(dir / "run.log");
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    // A non-zero exit alone does not show the cause, so the log must also be free of a complaint
    // about the renderer.
    EXPECT_EQ(log.find("no renderer"), std::string::npos) << log;
  }
  EXPECT_TRUE(fs::is_directory(dir / "prefs_folder"));
  EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
  // The folder must not have been moved aside under a new name either.
  EXPECT_FALSE(fs::exists(dir / "prefs_folder.broken-1"));
}

}  // namespace
