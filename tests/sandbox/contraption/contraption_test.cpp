// Contraption slots in the shipped sandbox scene: what is saved comes back the same after the
// scene starts again, a slot that is broken, old, empty or not rebuildable loads nothing and says
// so, and slot names never reach outside the slots folder.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../../temp_folder.h"
#include "../sandbox_fixture.h"
#include "platform/core/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "sandbox/contraption/contraption_panel.h"
#include "sandbox/contraption/spawn_record.h"
#include "sandbox/tools/item_tools.h"
#include "sandbox/tools/pinned.h"
#include "sandbox/vehicles/car_damge.h"

namespace rd::test {
namespace {

// Entries of the shipped free catalogue.
constexpr int kRagdoll = 0, kCrate = 1, kHatchback = 12;

// One object of a spawned item as the player would see it.
struct Seen {
  // The hierarchy path, children included, so a loaded item must have the same names and nesting
  // as the saved one. An object with no body or no sprite leaves the matching string empty.
  std::string path;
  Vec2 position;
  float rotation;
  std::string bodyType, sprite;
  bool active;
};

// Runs the shipped scene while slots are redirected to a temporary folder. A test calls startGame,
// then panel, and does both again after a restart.
class ContraptionTest : public SandboxTest {
protected:
  ContraptionTest() : SandboxTest(RAGDOLL_SOURCE_ASSETS) {}

  // Loads the scene afresh and runs one frame before reading the manager. A second call is the
  // restart: references into the earlier scene must not be used after it.
  Manger& startGame() {
    EXPECT_TRUE(engine.loadSceneNow("Game"));
    engine.frame(kFrame);
    return *Manger::intence.get();
  }
  // Needs a loaded scene. The redirection lives on the panel object, so a newly loaded scene must
  // go through here before anything is saved or loaded.
  ContraptionPanel& panel() {
    auto* p = engine.scene().findObjectOfType<ContraptionPanel>();
    p->slots = ContraptionSlots(folder.path() + "contraptions/");
    return *p;
  }
  std::string slotFile(const std::string& name) { return folder.path() + "contraptions/" + name + ".json"; }
  // Binary mode keeps the bytes as given, so damaged text reaches the loader unchanged. The folder
  // is created first because no save may have made it yet.
  void writeSlot(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(folder.path() + "contraptions");
    std::ofstream(slotFile(name), std::ios::binary) << text;
  }
  std::string readSlot(const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(slotFile(name), std::ios::binary).rdbuf();
    return text.str();
  }
  // Empty text stands both for a missing box and for one that is switched off.
  std::string message() {
    Object* box = engine.scene().find("/ContraptionCanvas/Message");
    return box && box->activeSelf() ? box->getComponentInChildren<UiText>(true)->text : "";
  }
  // Walks the items in spawn order, parent before children, so index i means the same object in
  // two snapshots. Items already destroyed are skipped, which is why the caller first asserts that
  // none broke.
  static std::vector<Seen> seen(const Manger& m) {
    std::vector<Seen> out;
    std::function<void(const Object&)> walk = [&](const Object& o) {
      const auto* body = o.getComponent<RigidBody2D>();
      const auto* renderer = o.getComponent<SpriteRenderer>();
      out.push_back({o.path(), o.position2D(), o.rotationZ(),
                     body ? EnumNames<RigidBody2D::BodyType>::names()[int(body->bodyType())] : "",
                     renderer && renderer->sprite ? renderer->sprite->name() : "", o.activeSelf()});
      for (const Object* child : o.children()) walk(*child);
    };
    for (const auto& item : m.SpawnedItems)
      if (item) walk(*item);
    return out;
  }

  TempFolder folder;
};

TEST_F(ContraptionTest, RagdollsAVehicleAPinnedPropALetterAndGroundComeBackAsSavedAfterARestart) {
  Manger& m = startGame();
  // Side by side, so that nothing lands on anything else and breaks.
  Object& spawnPoint = *m.SpawnPostion;
  // Moves the spawn point itself, so each call places whatever is spawned next. The items land in
  // the list in this order: 0 ragdoll, 1 normal character, 2 hatchback, 3 crate, 4 letter, 5
  // ground.
  auto at = [&](float x) { spawnPoint.setPosition({x, 4, 0}); };
  at(-22);
  m.SpawnThisItem(kRagdoll, 2);
  at(-16);
  m.SpawnNormalCharactor(1);
  at(-6);
  m.SpawnThisItem(kHatchback, 0);
  at(10);
  m.SpawnThisItem(kCrate, 0);
  at(16);
  m.SpawnAlfabits(4);
  at(22);
  screen().SpawnGround(engine.scene().find("/Canvas/Items/Board/Scroll/Viewport/Ground/Ground1/1"));
  run(2.0f);
  // The crate is pinned where it lies: every body of it static.
  Pinned::freeze(*m.SpawnedItems[3], engine.scene().findObjectOfType<ItemTools>()->PinMark);
  m.SpawnedItems[2]->getComponentInChildren<CarDamge>()->Health = 55;  // dented
  run(0.5f);
  // No frame runs between this snapshot and the save, so the slot holds exactly what was seen
  // here.
  const std::vector<Seen> before = seen(m);
  ASSERT_EQ(m.SpawnedItems.size(), 6u);
  for (const auto& item : m.SpawnedItems) ASSERT_TRUE(item) << "an item broke before it was saved";
  panel().SaveSlot("slot2");

  Manger& again = startGame();
  ASSERT_TRUE(again.SpawnedItems.empty());
  LogCapture log;
  panel().LoadSlot("slot2");
  EXPECT_TRUE(log.contains("ContraptionPanel: loaded 6 items from slot2")) << log.text();
  EXPECT_TRUE(log.contains("ChangeSkin = 2")) << log.text();
  // Taken before any frame runs after the load. One step of physics would let unpinned bodies
  // drift away from the saved places.
  const std::vector<Seen> after = seen(again);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(before[i].path);
    EXPECT_EQ(after[i].path, before[i].path);
    EXPECT_NEAR(after[i].position.x, before[i].position.x, 1e-3);
    EXPECT_NEAR(after[i].position.y, before[i].position.y, 1e-3);
    // Angles are compared around the circle: 359.995 saved and 0.001 loaded differ by -359.994,
    // which the remainder turns into 0.006, within the limit.
    EXPECT_NEAR(std::remainder(after[i].rotation - before[i].rotation, 360.0f), 0.0f, 0.01f);
    EXPECT_EQ(after[i].bodyType, before[i].bodyType);
    EXPECT_EQ(after[i].sprite, before[i].sprite);  // skins and the letter
    EXPECT_EQ(after[i].active, before[i].active);
  }
  EXPECT_EQ(again.SpawnedItems[2]->getComponentInChildren<CarDamge>()->Health, 55);
  EXPECT_EQ(SpawnRecord::of(*again.SpawnedItems[1]).Skin, 1);
  EXPECT_TRUE(SpawnRecord::of(*again.SpawnedItems[1]).NormalSkin);
  // The pinned crate stays put once play goes on, and unpinned it falls free again.
  Object& crate = *again.SpawnedItems[3];
  const Vec2 pinnedAt = crate.position2D();
  run(1.0f);
  // Exact equality is meant: a static body must not move at all in that second.
  EXPECT_EQ(crate.position2D(), pinnedAt);
  ASSERT_NE(crate.getComponent<Pinned>(), nullptr);
  crate.getComponent<Pinned>()->unfreeze();
  EXPECT_EQ(crate.getComponent<RigidBody2D>()->bodyType(), RigidBody2D::BodyType::Dynamic);
  EXPECT_EQ(message(), "Loaded slot 2");
}

TEST_F(ContraptionTest, ALoadStartsTheUndoHistoryAfreshAndDropsTheDeletedItemsItKept) {
  Manger& m = startGame();
  m.SpawnThisItem(kCrate, 0);
  run(0.5f);
  panel().SaveSlot("slot1");
  m.SpawnThisItem(kCrate, 0);
  run(0.2f);
  auto* tools = engine.scene().findObjectOfType<ItemTools>();
  // The reference turns false once the object is destroyed, which tells an item kept for undo from
  // one that is really gone.
  Ref<Object> deleted = m.SpawnedItems.back();
  tools->select(deleted.get());
  tools->Delete();
  ASSERT_TRUE(deleted);  // kept, switched off, for undo

  panel().LoadSlot("slot1");
  // Gives the scene frames in which to carry out the destruction before the reference is checked.
  run(0.1f);
  EXPECT_FALSE(tools->canUndo());  // neither the loaded crate nor the deleted one comes back by undo
  EXPECT_FALSE(deleted);
  // With the history empty this must change nothing: the one crate from the slot stays the only
  // item.
  tools->Undo();
  EXPECT_EQ(m.SpawnedItems.size(), 1u);
}

TEST_F(ContraptionTest, ABrokenOldEmptyOrForeignSlotLoadsNothingAndSaysSoOnce) {
  Manger& m = startGame();
  m.SpawnThisItem(kCrate, 0);
  m.SpawnThisItem(kRagdoll, 0);
  // The slot holds the crate as item 0 and the ragdoll as item 1. Most edits below spoil item 1,
  // so a loader that spawned while still reading would leave a stray crate behind and fail.
  panel().SaveSlot("good");
  const std::string good = readSlot("good");
  ASSERT_FALSE(good.empty());
  // Parses the good slot anew on each call, so one case never carries the damage of another.
  auto edited = [&](const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json j = nlohmann::json::parse(good);
    edit(j);
    return j.dump();
  };
  struct Case {
    const char* what;
    std::string text;  // empty: no file at all
    const char* said;
  } cases[] = {
      {"cut short", good.substr(0, good.size() / 2), "Damaged, nothing loaded: slot 1"},
      {"not JSON", "\x89PNG garbage", "Damaged, nothing loaded: slot 1"},
      {"no version (old format)", edited([](auto& j) { j.erase("version"); }), "Damaged, nothing loaded: slot 1"},
      {"another version", edited([](auto& j) { j["version"] = 0; }), "Damaged, nothing loaded: slot 1"},
      {"a value of the wrong type", edited([](auto& j) { j["items"][1]["rotation"] = "left"; }),
       "Damaged, nothing loaded: slot 1"},
      {"a place far outside the world", edited([](auto& j) { j["items"][0]["position"][0] = 1e9; }),
       "Damaged, nothing loaded: slot 1"},
      {"a template outside the catalogue", edited([](auto& j) { j["items"][1]["template"] = "shell/carrier"; }),
       "Damaged, nothing loaded: slot 1"},
      {"a skin the tables lack", edited([](auto& j) { j["items"][1]["skin"] = 999; }),
       "Damaged, nothing loaded: slot 1"},
      {"nothing saved", "", "Nothing saved in slot 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the file of the previous case. Without this the last case, which writes none, would
    // find the old damaged slot instead of no slot.
    std::filesystem::remove(slotFile("slot1"));
    if (!c.text.empty()) writeSlot("slot1", c.text);
    // A copy of the references, so the comparison after the load demands the same objects in the
    // same order, not just the same count.
    const std::vector<Ref<Object>> items = m.SpawnedItems;
    LogCapture log;
    panel().LoadSlot("slot1");
    EXPECT_EQ(m.SpawnedItems, items);
    for (const auto& item : items) EXPECT_FALSE(item->destroying());
    const std::string text = log.text();
    EXPECT_NE(text.find("nothing was loaded"), std::string::npos) << text;
    // The first and the last occurrence being the same place means the text was logged once.
    EXPECT_EQ(text.find("nothing was loaded"), text.rfind("nothing was loaded")) << text;
    EXPECT_EQ(message(), c.said);
  }
}

TEST_F(ContraptionTest, SlotNamesFromOutsideNeverBecomePathsOutsideTheSlotsFolder) {
  Manger& m = startGame();
  m.SpawnThisItem(kCrate, 0);
  // Covers parent steps, separators, a drive letter, a space, a dot, an empty name, a control
  // character, 33 characters and a non-ASCII letter.
  const std::string names[] = {"../evil", "..", "a/b", "/tmp/x", "C:\\x", "slot 1", "slot1.json", "", "\x01",
                               std::string(33, 'a'), "sl\xC3\xB6t"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ContraptionSlots::validName(name));
    LogCapture log;
    panel().SaveSlot(name);
    panel().LoadSlot(name);
    EXPECT_TRUE(log.contains("no slot may be named")) << log.text();
    EXPECT_EQ(m.SpawnedItems.size(), 1u);
  }
  // Nothing was written anywhere, not even the slots folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  // A name that climbed one folder would land in the temporary folder and fail the check above.
  // This looks one level higher, beside that folder.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.path()).parent_path().parent_path() / "evil.json"));
  for (const std::string name : {"slot10", "My_Car-2"}) {
    EXPECT_TRUE(ContraptionSlots::validName(name));
    panel().SaveSlot(name);
    EXPECT_TRUE(std::filesystem::exists(slotFile(name))) << name;
  }
}

TEST_F(ContraptionTest, ThePickerShowsThumbnailsOfSavedSlotsAndSaysTheOthersAreEmpty) {
  startGame().SpawnThisItem(kCrate, 0);
  ContraptionPanel& p = panel();
  p.OpenSave();
  // The index counts from 0 while the file name and the message count from 1, so 2 gives slot3.
  p.PickSlot(2);  // slot3
  run(0.1f);      // the thumbnail is captured over the next frames
  EXPECT_TRUE(std::filesystem::exists(folder.path() + "contraptions/slot3.png"));
  EXPECT_EQ(message(), "Saved to slot 3");
  p.OpenLoad();
  // An assertion rather than an expectation, because the code below indexes slot 2 directly.
  ASSERT_GE(p.Slots.size(), 10u);
  for (int i = 0; i < int(p.Slots.size()); ++i) {
    SCOPED_TRACE(i);
    Object& button = *p.Slots[i];
    const bool saved = i == 2;
    EXPECT_EQ(button.findChild("Thumb")->activeSelf(), saved);
    EXPECT_EQ(button.findChild("Empty")->activeSelf(), !saved);
  }
  const UiImage* thumb = p.Slots[2]->findChild("Thumb")->getComponent<UiImage>();
  ASSERT_TRUE(thumb->sprite);
  EXPECT_EQ(thumb->sprite->pixelSize(), glm::ivec2(p.ThumbnailWidth, p.ThumbnailHeight));
  // Saving and loading share one board, so opening it for loading must put away the title that
  // saving showed.
  EXPECT_FALSE(engine.scene().find("/ContraptionCanvas/Slots/Board/SaveTitle")->activeSelf());
}

}  // namespace
}  // namespace rd::test
