// The language table: what a file loads, where a fault stops it, and labels taking their words.
#include <map>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/scene_data.h"
#include "platform/services/device.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_text.h"
#include "shell/keys.h"
#include "shell/locale_string.h"
#include "shell/localization_manager.h"
#include "shell_fixture.h"

namespace rd::test {
namespace {

class LocalizationTest : public ShellTest {
protected:
  LocalizationTest() { registerUiTypes(Registry::global()); }
  // The override outlives the fixture, so it is cleared here to keep one test's language from
  // reaching the next.
  ~LocalizationTest() override { setDeviceLanguageOverride(""); }

  // The scene "Main" plus `objects` (JSON array text); runs its first frame.
  void scene(const std::string& objects) {
    // Loading the scene again drops the objects of an earlier call, which lets a test call this in
    // a loop with the same object names.
    ASSERT_TRUE(engine.loadSceneNow("Main"));
    auto built = engine.data().buildSceneText(R"({"objects":)" + objects + "}", "lang.json");
    engine.scene().attachAll(built.roots);
    // The manager loads its table and the labels take their words by the end of this frame, so the
    // device language must be set before scene() is called.
    frame();
  }
  std::string label(const std::string& path) { return component<UiText>(path).text; }
};

// A bare JSON object without the array brackets, so a test can append its labels after it.
const char* kManager =
    R"({"name":"Lang","components":[{"type":"LocalizationManager","languageFile":"lang/words.xml",)"
    R"("moreFiles":["lang/more.xml"]}]})";

TEST_F(LocalizationTest, TableStopsAtTheFirstFault) {
  using Words = std::map<std::pair<std::string, std::string>, std::optional<std::string>>;
  struct Case {
    const char* name;
    std::vector<std::string> files;
    // The order matters: the tags are loaded one after another, and a fault in one also stops
    // those listed after it.
    std::vector<std::string> tags;
    // Maps a language and key to the word GetWord must return; nullopt means it must find none.
    Words expect;
    const char* line;  // nullptr: no log line
  };
  // Take the key given twice in EN: the first "A" stays, but "b" after it is not loaded, nor is
  // the RU word, although RU has no fault itself. A wrong root is milder: only that file is
  // skipped and the next one still loads. Entries are found at any depth, spaces in a word are
  // kept, and tags not asked for, such as DE, are ignored without a log line.
  const Case cases[] = {
      {"nested entries and foreign tags",
       {R"(<Data><EN Key="a" Word="A"/><X><Y><EN Key="b" Word=" B "/></Y></X><DE Key="c" Word="C"/>)"
        R"(<RU Key="a" Word="А"/></Data>)"},
       {"EN", "RU"},
       {{{"EN", "a"}, "A"}, {{"EN", "b"}, " B "}, {{"RU", "a"}, "А"}, {{"RU", "b"}, std::nullopt},
        {{"DE", "c"}, std::nullopt}},
       nullptr},
      {"a key twice in one language",
       {R"(<Data><EN Key="a" Word="A"/><EN Key="a" Word="again"/><EN Key="b" Word="B"/>)"
        R"(<RU Key="a" Word="А"/></Data>)"},
       {"EN", "RU"},
       {{{"EN", "a"}, "A"}, {{"EN", "b"}, std::nullopt}, {{"RU", "a"}, std::nullopt}},
       "the key 'a' is given twice in EN; the words after it are not loaded"},
      {"the same key in two languages is no fault",
       {R"(<Data><EN Key="a" Word="A"/><RU Key="a" Word="А"/></Data>)"},
       {"EN", "RU"},
       {{{"EN", "a"}, "A"}, {{"RU", "a"}, "А"}},
       nullptr},
      {"a tag listed twice",
       {R"(<Data><EN Key="a" Word="A"/><RU Key="a" Word="А"/></Data>)"},
       {"EN", "EN", "RU"},
       {{{"EN", "a"}, "A"}, {{"RU", "a"}, std::nullopt}},
       "the tag 'EN' is listed twice"},
      {"an entry without a Word",
       {R"(<Data><EN Key="a" Word="A"/><EN Key="b"/><EN Key="c" Word="C"/></Data>)"},
       {"EN"},
       {{{"EN", "a"}, "A"}, {{"EN", "b"}, std::nullopt}, {{"EN", "c"}, std::nullopt}},
       "a EN entry has no \"Word\""},
      {"an entry without a Key",
       {R"(<Data><EN Word="A"/><EN Key="b" Word="B"/></Data>)"},
       {"EN"},
       {{{"EN", "b"}, std::nullopt}},
       "a EN entry has no \"Key\""},
      {"two files read as one",
       {R"(<Data><EN Key="a" Word="A"/></Data>)", R"(<Data><EN Key="b" Word="B"/></Data>)"},
       {"EN"},
       {{{"EN", "a"}, "A"}, {{"EN", "b"}, "B"}},
       nullptr},
      {"a key given in two files",
       {R"(<Data><EN Key="a" Word="A"/></Data>)", R"(<Data><EN Key="a" Word="other"/></Data>)"},
       {"EN"},
       {{{"EN", "a"}, "A"}},
       "language file 'f1': the key 'a' is given twice in EN"},
      {"a root other than Data",
       {R"(<Words><EN Key="a" Word="A"/></Words>)", R"(<Data><EN Key="b" Word="B"/></Data>)"},
       {"EN"},
       {{{"EN", "a"}, std::nullopt}, {{"EN", "b"}, "B"}},
       "language file 'f0' has the root 'Words', not \"Data\""},
  };
  // This manager names no language file, so the table holds only what each case passes to load().
  scene(R"([{"name":"Lang","components":[{"type":"LocalizationManager"}]}])");
  auto& manager = component<LocalizationManager>("Lang");
  for (const Case& c : cases) {
    // Sized before the loop because the parsed list keeps pointers to the elements; a vector that
    // grew while being filled could move them and leave those pointers dangling.
    std::vector<XmlDocument> docs(c.files.size());
    std::vector<const XmlDocument*> parsed;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < c.files.size(); ++i) {
      // Every input must be well-formed XML, since the faults tested here lie in the entries and
      // not in the syntax. Broken syntax has its own test below.
      ASSERT_TRUE(docs[i].parse(c.files[i])) << c.name << ": " << docs[i].error();
      parsed.push_back(&docs[i]);
      // Names run parallel to the documents, so a message about 'f1' points at the second file of
      // the case.
      names.push_back("f" + std::to_string(i));
    }
    manager.tags = c.tags;
    LogCapture log;
    // One manager serves all the cases, so load() must start from an empty table. The first case
    // loads EN "b" and the second expects it to be missing; leftovers would fail there.
    manager.load(parsed, names);
    for (const auto& [where, word] : c.expect) {
      EXPECT_EQ(manager.GetWord(where.first, where.second), word)
          << c.name << ": " << where.first << " " << where.second;
    }
    if (c.line) {
      EXPECT_TRUE(log.contains(c.line)) << c.name << ": " << log.text();
    } else {
      // A case without a fault must log nothing at all, so a new message in load() shows up here
      // too.
      EXPECT_EQ(log.text(), "") << c.name;
    }
  }
}

TEST_F(LocalizationTest, DeviceLanguagePicksTheTableAndIsStored) {
  struct Case {
    const char* device;
    const char* stored;
    const char* play;
    const char* back;
  };
  // The region is ignored, so "ru_RU" picks RU. German has no table and falls back to EN, and it
  // is EN, not the device's own language, that gets stored.
  const Case cases[] = {
      {"ru_RU", "RU", "Играть", "Назад"},
      {"en", "EN", "Play", "Back"},
      {"de", "EN", "Play", "Back"},
  };
  for (const Case& c : cases) {
    openSettings("");
    // Were this old value used, the "en" and "de" cases would come out in Russian.
    keys::kLanguage.write("RU");  // an earlier run's value is not used
    setDeviceLanguageOverride(c.device);
    scene(std::string("[") + kManager +
          R"(,{"name":"Play","components":[{"type":"UiText","text":"scene"},{"type":"LocaleString","Key":"play"}]})"
          R"(,{"name":"Back","components":[{"type":"UiText","text":"scene"},{"type":"LocaleString","Key":"more.back"}]}])");
    EXPECT_EQ(keys::kLanguage.read(), c.stored) << c.device;
    EXPECT_EQ(component<LocalizationManager>("Lang").GetLang(), c.stored);
    EXPECT_EQ(label("Play"), c.play) << c.device;
    EXPECT_EQ(label("Back"), c.back) << c.device;
  }
}

TEST_F(LocalizationTest, LabelsFindTheirTextOrKeepTheScenes) {
  setDeviceLanguageOverride("ru");
  LogCapture log;
  // With On set, the label's own text and its child "Other" stay as they are, and the word goes to
  // the child "Text". "Below" has no text component of its own, so its child's text is used even
  // without On. The last label's key has no word in RU, so it keeps the scene's text and logs a
  // line.
  scene(std::string("[") + kManager + R"(,
    {"name":"OnChild","components":[{"type":"UiText","text":"own"},{"type":"LocaleString","Key":"play","On":true}],
     "children":[{"name":"Other","components":[{"type":"UiText","text":"other"}]},
                 {"name":"Text","components":[{"type":"UiText","text":"child"}]}]},
    {"name":"Below","components":[{"type":"LocaleString","Key":"shop"}],
     "children":[{"name":"Label","components":[{"type":"UiText","text":"below"}]}]},
    {"name":"EnglishOnly","components":[{"type":"UiText","text":"scene"},{"type":"LocaleString","Key":"only.en"}]}])");
  EXPECT_EQ(label("OnChild"), "own");
  EXPECT_EQ(label("OnChild/Other"), "other");
  EXPECT_EQ(label("OnChild/Text"), "Играть");
  EXPECT_EQ(label("Below/Label"), "Магазин") << "nested entries load like top-level ones";
  EXPECT_EQ(label("EnglishOnly"), "scene");
  EXPECT_TRUE(log.contains("no word for the key 'only.en' in RU; the label keeps its text")) << log.text();
}

TEST_F(LocalizationTest, MissingOrBrokenFilesLeaveTheLabelsAsTheSceneHasThem) {
  LogCapture log;
  // The broken file comes first, which shows that a parse failure skips that file alone and does
  // not end the loading.
  scene(R"([{"name":"Lang","components":[{"type":"LocalizationManager","languageFile":"lang/broken.xml",)"
        R"("moreFiles":["lang/more.xml"]}]},
    {"name":"Play","components":[{"type":"UiText","text":"scene"},{"type":"LocaleString","Key":"broken"}]},
    {"name":"Back","components":[{"type":"UiText","text":"scene"},{"type":"LocaleString","Key":"more.back"}]}])");
  EXPECT_EQ(label("Play"), "scene");
  EXPECT_EQ(label("Back"), "Back") << "the good file still loads";
  EXPECT_TRUE(log.contains("language file 'lang/broken.xml' is not well-formed XML")) << log.text();

  // The second half needs a scene with no manager at all. The static instance must be empty by
  // then, or a label created later would look for its word through a destroyed object.
  engine.scene().destroy(&at("Lang"));
  frame();
  EXPECT_FALSE(LocalizationManager::instance) << "the instance goes with its object";
  // Cleared so that the last check can only match a line from the scene built next.
  log.clear();
  scene(R"([{"name":"Play","components":[{"type":"UiText","text":"scene"},{"type":"LocaleString","Key":"play"}]}])");
  EXPECT_EQ(label("Play"), "scene");
  EXPECT_TRUE(log.contains("no language table in the scene")) << log.text();
}

}  // namespace
}  // namespace rd::test
