// Skins: the spawner's enemy and normal skins dress all twelve parts (left and right limbs share
// one sprite), a random ragdoll picks from the carrier's table, the character buttons show the
// first five skins, the 20,000-coin skin panel and the chosen skin appearing on load.
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "../../temp_folder.h"
#include "ragdoll_fixture.h"
#include "sandbox/ragdoll/charactor_selection.h"
#include "sandbox/ragdoll/player_handler.h"
#include "sandbox/ragdoll/reggdol_freeto_play.h"
#include "sandbox/ragdoll/skin_manger.h"
#include "shell/item_change.h"
#include "shell/keys.h"

namespace rd::test {
namespace {

// The tests put their scenes together as JSON text: skin() records are joined by table() and
// handed out by a carrier, while ragdoll() wires twelve sprite renderers to the component that
// dresses them. After a build, one frame lets the components pick up their tables and references;
// then a test calls a component and reads back sprite names, captions, log lines or stored keys.
// Builds add to the scene, so loops destroy the objects of one round before the next reuses their
// paths. The panel tests also share the settings store, where coins and the chosen skin are kept.
const char* const kParts[] = {"head", "chest", "stomach", "hips", "leg", "foot", "hand", "elbow", "boot"};

// A skin record of the game's skin `name`, captioned with the name.
std::string skin(const std::string& name) {
  // Paired by index with the file names above, so "Stomch" gets stomach.svg and "Boat" gets
  // boot.svg; both lists must keep the same nine entries in the same order.
  const char* fields[] = {"Head", "Chest", "Stomch", "Hips", "Leg", "Foot", "Hand", "Elbow", "Boat"};
  std::string s = "{";
  // Every field ends with a comma, which is right only because "Text" always follows.
  for (int i = 0; i < 9; ++i) s += std::string("\"") + fields[i] + "\":\"sprites/skins/" + name + "/" + kParts[i] + ".svg\",";
  return s + "\"Text\":\"" + name + "\"}";
}
// The records keep their order, so a name's position in the list is its skin index; an empty list
// gives [].
std::string table(const std::vector<std::string>& names) {
  std::string t = "[";
  for (size_t i = 0; i < names.size(); ++i) t += (i ? "," : "") + skin(names[i]);
  return t + "]";
}
std::string carrier(const std::vector<std::string>& names, bool extraSkins = false) {
  return R"({"name":"Carrier","components":[{"type":"ItemChange","ExtraSkins":)" +
         std::string(extraSkins ? "true" : "false") + R"(,"EnemySkins":)" + table(names) + "}]}";
}

// Twelve part renderers under a root whose first component `root` takes references to them, all
// twelve or (`oneArm`, as the rescue ragdoll has) all but the second hand and elbow.
std::string ragdoll(const std::string& root, bool oneArm = false) {
  // The second hand and elbow stand last, at 10 and 11, so that the one-armed variant can leave
  // them out with i < 10. Their child objects are still created, only without a reference.
  const char* names[] = {"Head", "Chest", "Stomch", "Hips", "Leg", "Foot", "Hand", "Elbow", "Leg1", "Foot1", "Hand1", "Elbow1"};
  std::string kids, refs;
  for (int i = 0; i < 12; ++i) {
    kids += std::string(i ? "," : "") + "{\"name\":\"" + names[i] + "\",\"components\":[{\"type\":\"SpriteRenderer\"}]}";
    if (i < 10 || !oneArm) refs += std::string(",\"") + names[i] + "\":\"Ragdoll/" + names[i] + ":SpriteRenderer\"";
  }
  std::string comp = root;
  // Goes in before the closing brace: {"type":"PlayerHandler"} becomes
  // {"type":"PlayerHandler","Head":"Ragdoll/Head:SpriteRenderer", and so on. As each reference
  // starts with a comma, `root` must end in a brace and hold at least one field.
  comp.insert(comp.size() - 1, refs);  // the root's first component takes the twelve references
  return R"({"name":"Ragdoll","components":[)" + comp + R"(],"children":[)" + kids + "]}";
}
std::string dresser(bool random = false) {
  return ragdoll(std::string(R"({"type":"ReggdolFreetoPlay","IsRandom":)") + (random ? "true" : "false") + "}");
}

class SkinTest : public GameAssetsTest {
protected:
  // A part without a sprite reads as "none", so undressed parts can be compared like any others.
  std::string worn(const std::string& part) {
    const SpritePtr& s = component<SpriteRenderer>("/Ragdoll/" + part).sprite;
    return s ? s->name() : "none";
  }
  // Which skin each of the twelve parts wears, as "skin/part".
  std::vector<std::string> outfit() {
    std::vector<std::string> out;
    for (const char* p : {"Head", "Chest", "Stomch", "Hips", "Leg", "Leg1", "Foot", "Foot1", "Hand", "Hand1", "Elbow", "Elbow1"}) {
      std::string n = worn(p);
      // Cuts the 14 characters of the folder: sprites/skins/robot/head.svg becomes robot/head.svg.
      // The length check keeps "none" whole, where substr would throw for starting past the end.
      out.push_back(n.size() > 20 ? n.substr(std::string("sprites/skins/").size()) : n);
    }
    return out;
  }
  // The expected outfit in the order of outfit(), with each limb's file listed twice because left
  // and right share it.
  static std::vector<std::string> outfitOf(const std::string& s) {
    return {s + "/head.svg", s + "/chest.svg", s + "/stomach.svg", s + "/hips.svg", s + "/leg.svg", s + "/leg.svg",
            s + "/foot.svg", s + "/foot.svg", s + "/hand.svg", s + "/hand.svg", s + "/elbow.svg", s + "/elbow.svg"};
  }
};

TEST_F(SkinTest, AnEnemySkinFromTheCarrierDressesEveryPartAndIsLogged) {
  build(R"({"objects":[)" + carrier({"player", "zombie", "ninja", "robot"}) + "," + dresser() + "]}");
  frames(1);
  LogCapture log;
  auto& r = component<ReggdolFreetoPlay>("/Ragdoll");
  // Indices count from zero, so 3 is the fourth name, robot.
  r.ChangeSkin(3);
  EXPECT_TRUE(log.contains("ChangeSkin = 3"));
  EXPECT_EQ(outfit(), outfitOf("robot"));
  ASSERT_EQ(r.EnemySkins.size(), 4u) << "the table it took from the carrier";
  EXPECT_EQ(r.EnemySkins[1].Text, "zombie");
}

TEST_F(SkinTest, ANormalSkinComesFromTheScenesHolderWithoutALogLineOrTheEnemyTable) {
  // There is no carrier in this scene, only the holder, so the dresser's enemy table has to stay
  // empty.
  build(R"({"objects":[{"name":"Holder","components":[{"type":"NormalCharactor","NormalRegdool":)" +
        table({"civilian", "doctor"}) + "}]}," + dresser() + "]}");
  frames(1);
  LogCapture log;
  auto& r = component<ReggdolFreetoPlay>("/Ragdoll");
  r.ChangeNormal(1);
  EXPECT_EQ(outfit(), outfitOf("doctor"));
  EXPECT_FALSE(log.contains("ChangeSkin"));
  EXPECT_TRUE(r.EnemySkins.empty());
}

TEST_F(SkinTest, ASkinThatIsNotThereChangesNothingAndSaysSo) {
  build(R"({"objects":[)" + carrier({"zombie"}) + "," + dresser() + "]}");
  frames(1);
  auto& r = component<ReggdolFreetoPlay>("/Ragdoll");
  // Dressing it first gives the failing calls an outfit they could spoil; the log capture starts
  // afterwards and sees only those calls.
  r.ChangeSkin(0);
  LogCapture log;
  r.ChangeSkin(5);
  r.ChangeNormal(0);
  EXPECT_EQ(outfit(), outfitOf("zombie"));
  EXPECT_TRUE(log.contains("no skin 5 in the carrier's EnemySkins (1 skins)"));
  EXPECT_TRUE(log.contains("no NormalCharactor"));
}

TEST_F(SkinTest, ARandomRagdollPicksFromTheCarriersTable) {
  build(R"({"objects":[)" + carrier({"pirate"}) + "," + dresser(true) + "]}");
  // The capture must be open before the first frame, because that is when the random skin is put
  // on.
  LogCapture log;
  frames(1);
  EXPECT_EQ(outfit(), outfitOf("pirate")) << "a table of one always gives skin 0";
  // The same line is expected twice in a row, so a change in how often the pick is logged fails
  // here.
  EXPECT_TRUE(log.contains("ChangeSkin = 0\nChangeSkin = 0"));
}

TEST_F(SkinTest, ARandomRagdollWithoutACarrierStaysAsItIsWithOneMessage) {
  build(R"({"objects":[)" + dresser(true) + "]}");
  LogCapture log;
  frames(1);
  EXPECT_EQ(worn("Head"), "none");
  EXPECT_TRUE(log.contains("no ItemChange carrier"));
}

TEST_F(SkinTest, ARescueRagdollIsFrozenUntilReleasedAndMayWearAnEnemySkin) {
  // Both rounds use the same ragdoll; only the carrier's ExtraSkins flag decides whether it gets
  // dressed.
  for (bool extra : {false, true}) {
    build(R"({"objects":[)" + carrier({"clown"}, extra) + "," +
          ragdoll(R"({"type":"PlayerHandler"})", true) + "]}");
    // The bodies are added before the first frame, in which the handler gathers them; two parts
    // are enough to see the list and the switch of body type.
    for (const char* part : {"Head", "Leg"}) at("/Ragdoll/" + std::string(part)).addComponent<RigidBody2D>();
    frames(1);
    auto& handler = component<PlayerHandler>("/Ragdoll");
    ASSERT_EQ(handler.RB.size(), 2u);
    EXPECT_EQ(handler.RB[0]->bodyType(), RigidBody2D::BodyType::Kinematic);
    EXPECT_EQ(worn("Head"), extra ? "sprites/skins/clown/head.svg" : "none");
    EXPECT_EQ(worn("Leg1"), extra ? "sprites/skins/clown/leg.svg" : "none");
    EXPECT_EQ(worn("Hand1"), "none") << "the rescue ragdoll dresses one hand";
    handler.RBOn();
    EXPECT_EQ(handler.RB[1]->bodyType(), RigidBody2D::BodyType::Dynamic);
    // Both objects go before the next round, so that its lookups by path find the new ones.
    engine.scene().destroyImmediate(&at("/Ragdoll"));
    engine.scene().destroyImmediate(&at("/Carrier"));
  }
}

class CharacterButtonsTest : public GameAssetsTest {
protected:
  // Six buttons, each with a head, chest and hand image and a label; the row's records and button
  // list are filled in here rather than by references in the text, which keeps the scene small.
  void row(const std::vector<std::string>& skins) {
    std::string buttons;
    for (int k = 0; k < 6; ++k)
      buttons += std::string(k ? "," : "") + R"({"name":"B)" + std::to_string(k) +
                 R"(","children":[{"name":"Head","components":[{"type":"UiImage"}]},{"name":"Chest","components":[{"type":"UiImage"}]},
                   {"name":"Hand","components":[{"type":"UiImage"}]},{"name":"Label","components":[{"type":"UiText"}]}]})";
    // With no skins the carrier is left out altogether, which is a different case from a carrier
    // with an empty table.
    build(R"({"objects":[)" + (skins.empty() ? std::string() : carrier(skins) + ",") +
          R"({"name":"Row","components":[{"type":"CharactorSelection"}],"children":[)" + buttons + "]}]}");
    // The lists are filled between the build and the frame, since the row sets up its buttons
    // during that frame. Each entry is in the order head, chest, hand, label.
    auto& selection = component<CharactorSelection>("/Row");
    for (int k = 0; k < 6; ++k) {
      const std::string b = "/Row/B" + std::to_string(k);
      selection.CharactorBtn.push_back(&at(b));
      selection.charactorSprites.push_back({&component<UiImage>(b + "/Head"), &component<UiImage>(b + "/Chest"),
                                            &component<UiImage>(b + "/Hand"), &component<UiText>(b + "/Label")});
    }
    frames(1);
  }
  // One bit for each button, button 0 lowest: with the first three showing the result is 1 + 2 + 4
  // = 7, or 0b000111.
  int shown() {
    int n = 0;
    for (int k = 0; k < 6; ++k) n += at("/Row/B" + std::to_string(k)).activeSelf() ? 1 << k : 0;
    return n;
  }
};

TEST_F(CharacterButtonsTest, OneButtonPerEnemySkinUpToFive) {
  struct Row {
    std::vector<std::string> skins;
    int shownMask;
  };
  // Three skins show three buttons, eight stop at five and leave the sixth off, and no carrier
  // leaves all six on.
  for (const Row& r : std::vector<Row>{{{"zombie", "ninja", "robot"}, 0b000111},
                                       {{"zombie", "ninja", "robot", "clown", "pirate", "soldier", "doctor", "player"}, 0b011111},
                                       {{}, 0b111111}}) {
    row(r.skins);
    EXPECT_EQ(shown(), r.shownMask) << r.skins.size() << " skins; without a carrier the row is left as it is";
    // The last round has no carrier, so each object is looked up before it is destroyed.
    for (const char* o : {"/Row", "/Carrier"})
      if (Object* x = engine.scene().find(o)) engine.scene().destroyImmediate(x);
  }
}

TEST_F(CharacterButtonsTest, EachButtonShowsItsSkinsHeadChestHandAndCaption) {
  row({"zombie", "ninja"});
  auto picture = [&](const std::string& path) { return component<UiImage>(path).sprite->name(); };
  EXPECT_EQ(picture("/Row/B1/Head"), "sprites/skins/ninja/head.svg");
  EXPECT_EQ(picture("/Row/B1/Chest"), "sprites/skins/ninja/chest.svg");
  EXPECT_EQ(picture("/Row/B1/Hand"), "sprites/skins/ninja/hand.svg");
  EXPECT_EQ(component<UiText>("/Row/B0/Label").text, "zombie");
  // Two skins fill buttons 0 and 1; the third is given no picture.
  EXPECT_EQ(component<UiImage>("/Row/B2/Head").sprite, nullptr);
}

// The skin panel, on the fixture build (its index 0 is "Start").
class SkinPanelTest : public RagdollTest {
protected:
  // A store with a file, so that a save can be seen.
  void SetUp() override { openSettings(folder.file("settings.json")); }
  // The test framework calls this before it destroys the fixture's members, so the folder still
  // exists while the store is reopened.
  void TearDown() override { openSettings(""); }
  // Each test runs on a new fixture object and so gets a folder, and a settings file, of its own.
  test::TempFolder folder;
  void panel(int coins) {
    // The coins are stored before the panel exists, so it finds them when it starts.
    keys::kCoins.write(coins);
    // The names are shifted by one: FirstBtn is the button of the second skin and ScondBtn that of
    // the third. The first skin is free and has no button in this scene.
    build(R"({"objects":[{"name":"Carrier","components":[{"type":"ItemChange"}]},
      {"name":"Panel","components":[{"type":"SkinManger","FirstBtn":"Panel/Second:Button","ScondBtn":"Panel/Third:Button",
        "CoinText":"Panel/Coins:UiText"}],
       "children":[{"name":"Coins","components":[{"type":"UiText"}]},
        {"name":"Second","components":[{"type":"Button"}],"children":[{"name":"Label","components":[{"type":"UiText"}]}]},
        {"name":"Third","components":[{"type":"Button"}],"children":[{"name":"Label","components":[{"type":"UiText"}]}]}]}]})");
    frames(1);
  }
  SkinManger& skins() { return component<SkinManger>("/Panel"); }
  std::string label(const char* button) { return component<UiText>(std::string("/Panel/") + button + "/Label").text; }
};

TEST_F(SkinPanelTest, TheBalanceDecidesWhichSkinsCanBeChosen) {
  struct Row {
    int coins;
    bool offered;
    const char* label;
  };
  // The limit is tried one coin below, exactly at and well above the price. A caption shows the
  // price until the skin can be had; the coin total is written without a thousands separator, as
  // in 55000$.
  for (const Row& r : std::vector<Row>{{19999, false, "20,000$"}, {20000, true, "SELECT"}, {55000, true, "SELECT"}}) {
    panel(r.coins);
    EXPECT_EQ(component<Button>("/Panel/Second").interactable, r.offered) << r.coins;
    EXPECT_EQ(component<Button>("/Panel/Third").interactable, r.offered);
    EXPECT_EQ(label("Second"), r.label);
    EXPECT_EQ(label("Third"), r.label);
    EXPECT_EQ(component<UiText>("/Panel/Coins").text, std::to_string(r.coins) + "$");
    engine.scene().destroyImmediate(&at("/Panel"));
    engine.scene().destroyImmediate(&at("/Carrier"));
  }
}

TEST_F(SkinPanelTest, ChoosingAPricedSkinWithExactlyEnoughLeavesNothingAndGoesBackToTheStart) {
  panel(20000);
  // The second skin is stored as index 1, and 20,000 coins less the price of 20,000 leave 0, both
  // in the store and in the panel's own count.
  skins().ScondSkin();
  EXPECT_EQ(keys::kCoins.read(), 0);
  EXPECT_EQ(skins().Coin, 0);
  EXPECT_EQ(keys::kSkin.read(), 1);
  // Nothing unsaved may remain, since the choice has to be written out before the scene changes.
  EXPECT_FALSE(settings().hasUnsavedChanges());
  EXPECT_TRUE(engine.sceneLoadPending());
  // The load is only requested by the choice and takes effect in the next frame.
  frames(1);
  EXPECT_EQ(engine.scene().name(), "Start");
  EXPECT_EQ(ItemChange::Instance.get(), nullptr) << "the carrier was let go";
}

TEST_F(SkinPanelTest, APricedSkinOutOfReachIsNotChosenEvenIfItsButtonIsPressed) {
  panel(19999);
  // Calling the handler directly gets past the disabled button, so the refusal must come from the
  // handler's own check of the coins.
  skins().ThirdSkin();
  EXPECT_EQ(keys::kCoins.read(), 19999);
  EXPECT_EQ(keys::kSkin.read(), 0);
  EXPECT_FALSE(engine.sceneLoadPending());
}

TEST_F(SkinPanelTest, TheFirstSkinIsFree) {
  panel(0);
  // Another skin is stored first; otherwise a 0 afterwards would not show that the choice was
  // written.
  keys::kSkin.write(2);
  skins().FirstSkin();
  EXPECT_EQ(keys::kSkin.read(), 0);
  EXPECT_EQ(keys::kCoins.read(), 0);
  EXPECT_TRUE(engine.sceneLoadPending());
}

TEST_F(SkinPanelTest, TheChosenSkinAppearsAtTheOriginWhenTheSpawnerIsCreated) {
  struct Row {
    int stored;
    const char* appears;
  };
  // Index 3 is one past the last of the three templates and must give a message instead of an
  // object.
  for (const Row& r : std::vector<Row>{{0, "Player skin 0"}, {2, "Player skin 2"}, {3, nullptr}}) {
    keys::kSkin.write(r.stored);
    LogCapture log;
    // No frame is run: the skin has to appear during the build itself. The spawner stands at (5,
    // 5), so a skin placed at the spawner instead of the origin would be noticed.
    build(R"({"objects":[{"name":"Spawner","position":[5,5],"components":[{"type":"SkinOnLoad","Skins":["player0","player1","player2"]}]}]})");
    Object* skin = r.appears ? engine.scene().find(std::string("/") + r.appears) : nullptr;
    if (r.appears) {
      ASSERT_NE(skin, nullptr) << r.stored;
      EXPECT_EQ(skin->position(), Vec3(0.0f));
      engine.scene().destroyImmediate(skin);
    } else {
      EXPECT_TRUE(log.contains("SkinOnLoad: no skin template 3 (3 skins)"));
    }
    engine.scene().destroyImmediate(&at("/Spawner"));
  }
}

}  // namespace
}  // namespace rd::test
