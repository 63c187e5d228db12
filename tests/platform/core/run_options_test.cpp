// The command line and the headless input file: good forms parse, bad ones give one clear line.
#include <gtest/gtest.h>

#include "platform/core/input_event.h"
#include "platform/core/run_options.h"

namespace rd {
namespace {

// Values such as --ads, --lang and --dt are not read back here; for them the test shows only that
// they are accepted.
TEST(RunOptions, ParsesTheHeadlessForm) {
  std::string err;
  auto o = parseRunOptions({"--headless", "--scene", "Game", "--seconds", "3", "--dt", "0.02", "--seed", "7",
                            "--screenshot", "1.5:a.png", "--screenshot", "2:b.png", "--ads", "none",
                            "--window", "720x1280", "--lang", "RU", "--platform", "mobile"},
                           err);
  // Stops the test on a refusal, since the lines below dereference the result; the message says
  // which argument was refused.
  ASSERT_TRUE(o) << err;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->scene, "Game");
  EXPECT_DOUBLE_EQ(*o->seconds, 3);
  EXPECT_EQ(*o->seed, 7u);
  // A repeated --screenshot adds to the list in the order given, with the time before the colon
  // and the file after it.
  ASSERT_EQ(o->screenshots.size(), 2u);
  EXPECT_EQ(o->screenshots[0].second, "a.png");
  // The window size is width x height, so 720x1280 is a portrait window.
  EXPECT_EQ(o->windowHeight, 1280);
  EXPECT_EQ(o->platform, "mobile");
  // Off unless asked for: without --render the result is the same as with "captured".
  EXPECT_FALSE(o->renderEvery);
  EXPECT_TRUE(parseRunOptions({"--render", "every"}, err)->renderEvery);
  EXPECT_FALSE(parseRunOptions({"--render", "captured"}, err)->renderEvery);
}

TEST(RunOptions, ValuesMayBeJoinedWithEqualsAndOldSpellingsStillWork) {
  std::string err;
  // The space in "Crush Mod" belongs to the value, because the arguments arrive already split and
  // no shell is involved.
  auto o = parseRunOptions({"--scene=Crush Mod", "--seconds=2.5", "--prefs", "p.json", "--assets=data", "-h", "-v"}, err);
  ASSERT_TRUE(o) << err;
  EXPECT_EQ(o->scene, "Crush Mod");
  EXPECT_DOUBLE_EQ(*o->seconds, 2.5);
  EXPECT_EQ(o->prefsFile, "p.json");
  EXPECT_EQ(o->assets, "data");
  EXPECT_TRUE(o->help && o->version);
  // --userdir fills the same field as --prefs, and --datadir the same one as --assets.
  o = parseRunOptions({"--userdir=u.json", "--datadir", "d"}, err);
  ASSERT_TRUE(o) << err;
  EXPECT_EQ(o->prefsFile, "u.json");
  EXPECT_EQ(o->assets, "d");
  // Every flag is in the help with what it does.
  const std::string help = usageText();
  // Two flags that share a meaning must stand together on one entry. "Escape" and "saves:" are not
  // flags but other text the help must keep.
  for (const char* flag : {"--headless", "--scene NAME", "--userdir FILE, --prefs", "--datadir DIR, --assets", "--render WHEN",
                           "--help, -h", "Escape", "saves:"})
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
}

TEST(RunOptions, RefusesBadFlagsAndValues) {
  // Beyond missing and malformed values, these cover numbers that parse but make no sense for a
  // run: a negative duration, a zero time step, 1e308 seconds, a step of 1e-300 and a width too
  // large for a 32-bit int. --headless takes no value, so joining one with an equals sign is
  // refused, as is an equals sign with nothing after it.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"}, {"--seconds"}, {"--seconds", "-1"}, {"--dt", "0"}, {"--seconds", "1e308"}, {"--dt", "1e-300"},
      {"--window", "99999999999x720"}, {"--window", "1280x"}, {"--seed", "x"},
      {"--screenshot", "soon.png"}, {"--ads", "some"}, {"--window", "12x"}, {"--lang", "e n"}, {"--scene", ""},
      {"--render"}, {"--render", "some"}, {"--headless=yes"}, {"--seconds="}, {"-x"}, {"--platform", "tablet"}};
  for (auto& args : bad) {
    // New for each case, so a message left by an earlier one cannot satisfy the check below.
    std::string err;
    EXPECT_FALSE(parseRunOptions(args, err)) << args[0];
    EXPECT_FALSE(err.empty());
  }
}

TEST(InputScript, ParsesEveryEventAndComments) {
  std::string err;
  auto ev = parseInputScript("# a comment\n0.5 down 10 20\n0.6 move 11 21 # trailing\n0.7 up 11 21\n"
                             "1 key Space down\n1.1 button Jump up\n2 click /Canvas/Panel#2/Play\n3 quit\n",
                             "in.txt", err);
  ASSERT_TRUE(ev) << err;
  // Seven events from eight lines, as the comment line produces none.
  ASSERT_EQ(ev->size(), 7u);
  EXPECT_EQ((*ev)[0].kind, InputEvent::Kind::Down);
  EXPECT_FLOAT_EQ((*ev)[0].y, 20);
  EXPECT_EQ((*ev)[3].name, "Space");
  EXPECT_TRUE((*ev)[3].pressed);
  EXPECT_FALSE((*ev)[4].pressed);
  // The # inside the path is kept, while the one after a space in the move line starts a comment.
  // Paths need this, because #2 picks the second object of a name.
  EXPECT_EQ((*ev)[5].name, "/Canvas/Panel#2/Play");
  EXPECT_EQ((*ev)[6].kind, InputEvent::Kind::Quit);
}

TEST(InputScript, AFingerIdMakesATouchAndTheMouseHasNone) {
  std::string err;
  // Both presses carry the time 0 and must stay in the order of the file.
  auto ev = parseInputScript("0 down 10 20\n0 down 30 40 2\n1 up 30 40 2\n", "in.txt", err);
  ASSERT_TRUE(ev) << err;
  ASSERT_EQ(ev->size(), 3u);
  // -1 marks the mouse, so finger id 0 remains free for a real touch.
  EXPECT_EQ((*ev)[0].finger, -1);
  EXPECT_EQ((*ev)[1].finger, 2);
  EXPECT_EQ((*ev)[2].kind, InputEvent::Kind::Up);
  EXPECT_EQ((*ev)[2].finger, 2);
}

TEST(InputScript, AMalformedLineNamesItsNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"0 down 1\n", "in.txt:1: down needs X Y"},
      {"\n\nsoon down 1 2\n", "in.txt:3: bad time 'soon'"},
      {"1 key Q down\n", "in.txt:1: unknown key 'Q'"},
      {"1 button Jump sideways\n", "in.txt:1: button needs NAME down|up"},
      {"1 jump\n", "in.txt:1: unknown event 'jump'"},
      {"1 up 2 3 4 5\n", "in.txt:1: unexpected '5'"},
      {"1 \x1b[2J\xff\n", "in.txt:1: unknown event '\\x1b[2J\\xff'"},
      {"1 down 2 3 thumb\n", "in.txt:1: finger id 'thumb' is not 0 to 9"},
      {"1 move 2 3 10\n", "in.txt:1: finger id '10' is not 0 to 9"},
      {"1 rdown 2 3 1\n", "in.txt:1: unexpected '1'"},
  };
  for (auto& [text, message] : cases) {
    std::string err;
    EXPECT_FALSE(parseInputScript(text, "in.txt", err));
    // rfind with position 0 matches only at the very start, so the message must begin with the
    // file name and line number.
    EXPECT_EQ(err.rfind(message, 0), 0u) << err;
  }
}

}  // namespace
}  // namespace rd
