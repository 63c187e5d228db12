// The more-games pieces against a feed server on 127.0.0.1 that the test starts: the parse, the
// own-game skip, pictures paired with their links, the panels, and every way a feed can be bad.
#include <chrono>
#include <thread>

#include "../platform/services/http_test_server.h"
#include "../platform/services/picture_fixtures.h"
#include "platform/core/log.h"
#include "platform/core/scene_data.h"
#include "platform/services/promo_service.h"
#include "platform/services/web.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_image.h"
#include "shell/cross_promo_loader.h"
#include "shell/item_change.h"
#include "shell/item_container.h"
#include "shell/keys.h"
#include "shell/more_games_link.h"
#include "shell/random_promo.h"
#include "shell/short_promo.h"
#include "shell/xml_filetessel.h"
#include "shell_fixture.h"

namespace rd::test {
namespace {

// The texts go in unescaped, so callers must pass values without characters special to XML, such
// as an ampersand.
std::string game(const std::string& link, const std::string& image) {
  return "<game><link>" + link + "</link><image>" + image + "</image></game>";
}

// The fixture server answers from a fixed table of pictures and bad feeds. A feed or promo file
// that must name this server's own address is served by a second server inside the test. Scenes
// are built from JSON text on top of "Main", and the loaders then work over real HTTP while
// runUntil drives frames.
class MoreGamesTest : public ShellTest {
protected:
  // The two pictures differ in size, 3x2 and 5x4, so a test can tell from the width alone which
  // one ended up where. The oversize reply goes 1000 bytes past the feed limit.
  MoreGamesTest()
      : server({
            {"/one.png", HttpTestServer::reply("200 OK", encodePng(gradientPicture(3, 2)))},
            {"/three.png", HttpTestServer::reply("200 OK", encodePng(gradientPicture(5, 4)))},
            {"/garbage", HttpTestServer::reply("200 OK", "\x89PNG not a feed <promo")},
            {"/wrong-root", HttpTestServer::reply("200 OK", "<games>" + game("a", "b") + "</games>")},
            {"/no-image", HttpTestServer::reply("200 OK", "<promo>" + game("a", "b") + "<game><link>c</link></game></promo>")},
            {"/error", HttpTestServer::reply("500 Internal Server Error", "<promo></promo>")},
            {"/oversize", HttpTestServer::chunked(kFeedMaxBytes + 1000)},
            {"/slow", HttpTestServer::silent()},
            {"/promo-garbage", HttpTestServer::reply("200 OK", "{not json")},
        }) {
    // The scene texts below name UI components such as UiImage, and the builder can only create
    // types that are registered.
    registerUiTypes(Registry::global());
    // These statics outlive a scene and a test. A leftover flag or instance would make a loader
    // behave as if a feed had already been taken.
    XmlFiletessel::created = false;
    ItemContainer::Instance = {};
    ItemChange::Instance = {};
    // Much shorter limits than those set in the destructor, so the request to the silent route
    // fails while runUntil is still waiting.
    web().setTimeouts(2000, 3000);
  }
  ~MoreGamesTest() override {
    // The web service is shared with other tests, so the long limits are set again here.
    web().setTimeouts(10000, 30000);
    XmlFiletessel::created = false;
  }

  // The scene "Main" plus `objects` (a JSON array).
  void scene(const std::string& objects) {
    // Loading "Main" anew drops the previous scene's objects, apart from those that survive a
    // load. A failed assertion here returns from this helper only; the calling test goes on.
    ASSERT_TRUE(engine.loadSceneNow("Main"));
    auto built = engine.data().buildSceneText(R"({"objects":)" + objects + "}", "more.json");
    engine.scene().attachAll(built.roots);
  }
  // Frames, with the web pumped, until `done` or a few seconds of real time.
  template <class F>
  void runUntil(F done) {
    // 800 rounds with 5 ms of sleep give at least 4 s. Running out of rounds is not reported, so
    // callers must check afterwards that what they waited for has happened.
    for (int i = 0; i < 800 && !done(); ++i) {
      web().pump();
      frame();
      // Game frames need not take real time, but the server and the sockets do.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  void feedScene(const std::string& url) {
    // Written before the scene is built, so the loader finds the URL as soon as it starts.
    keys::kMoreGamesFeedUrl.write(url);
    scene(R"([{"name":"Container","components":[{"type":"ItemContainer"}]},
              {"name":"Feed","components":[{"type":"XmlFiletessel"}]}])");
  }

  HttpTestServer server;
};

// Four games go in and three come out. The first is dropped for its own-game link, the second
// keeps the blanks around its link, and the third has an unknown element, its children in reverse
// order and a picture the server does not have, yet still counts.
TEST_F(MoreGamesTest, FeedSkipsThisGameAndPairsEveryPictureWithItsLink) {
  // The feed route needs the server's own address for its picture URLs.
  HttpTestServer feed({{"/feed", HttpTestServer::reply("200 OK",
                        "<promo>" + game("market://details?id=com.studio.ragdoll", server.url("/one.png")) +
                            game(" market://details?id=b ", server.url("/one.png")) +
                            "<game><extra/><image>" + server.url("/missing.png") +
                            "</image><link>market://details?id=c</link></game>" +
                            game("market://details?id=d", server.url("/three.png")) + "</promo>")}});
  LogCapture log;
  feedScene(feed.url("/feed"));
  // The instance is tested first because the container may not have started yet. The pictures are
  // checked right after this wait, so the test relies on the count rising only once they are all
  // settled.
  runUntil([] { return ItemContainer::Instance && ItemContainer::Instance->NumberOfLinks > 0; });
  ASSERT_TRUE(ItemContainer::Instance);
  ItemContainer& container = *ItemContainer::Instance;
  ASSERT_EQ(container.NumberOfLinks, 3) << log.text();
  EXPECT_EQ(container.MyLinks[0].at("link"), " market://details?id=b ") << "blanks as written";
  EXPECT_EQ(container.MyLinks[1].at("link"), "market://details?id=c");
  EXPECT_EQ(container.MyLinks[2].at("link"), "market://details?id=d");
  ASSERT_EQ(container.MoreImages->size(), 3u);
  EXPECT_EQ((*container.MoreImages)[0].width, 3);
  // If the failed picture were dropped instead, the list would shrink to two and the 5-wide
  // picture of game d would sit at the index of game c's link.
  EXPECT_TRUE((*container.MoreImages)[1].placeholder) << "a failed picture keeps its place";
  EXPECT_EQ((*container.MoreImages)[2].width, 5);
  EXPECT_TRUE(XmlFiletessel::created);
  EXPECT_TRUE(log.contains("More games: market://details?id=c")) << log.text();
  EXPECT_FALSE(log.contains("id=com.studio.ragdoll")) << "this game is never advertised";

  auto& loader = component<XmlFiletessel>("Feed");
  // The methods count from 1: OpenLink1 uses entry 0, the link with blanks, and OpenLink2 uses
  // entry 1. Hence a single recorded link, that of game c.
  loader.OpenLink1();
  loader.OpenLink2();
  EXPECT_EQ(recordedLinks(), (std::vector<std::string>{"market://details?id=c"}))
      << "the link with blanks is refused by the link rules";

  // A second loader of a later scene parses and removes itself; the run keeps the first feed.
  scene(R"([{"name":"Feed2","components":[{"type":"XmlFiletessel"}]}])");
  // The flag set by the first loader is still up, which is what tells this one that a feed is
  // already in place. The container itself has outlived the scene change.
  runUntil([&] { return !engine.scene().find("Feed2"); });
  EXPECT_FALSE(engine.scene().find("Feed2"));
  EXPECT_EQ(ItemContainer::Instance->NumberOfLinks, 3);
}

TEST_F(MoreGamesTest, BadFeedsLeaveTheContainerEmptyWithOneLine) {
  struct Case {
    std::string url;
    const char* line;
  };
  // Each bad feed must leave the same empty state. The no-image feed has one good game before the
  // bad one, so a single faulty entry rejects the whole feed. The error route sends a well-formed
  // root with status 500, so the status decides and not the body.
  const Case cases[] = {
      {"http://127.0.0.1:1/feed", "XmlFiletessel on /Feed: cannot fetch the feed"},
      {server.url("/garbage"), "the feed is not well-formed XML"},
      {server.url("/wrong-root"), "the feed's root is 'games', not \"promo\""},
      {server.url("/no-image"), "a game of the feed has no \"image\"; the feed is not used"},
      {server.url("/error"), "the feed server answered with status 500"},
      {server.url("/oversize"), "cannot fetch the feed"},
      {server.url("/slow"), "cannot fetch the feed"},
      {"", "no feed URL is set; no more games"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    feedScene(c.url);
    // Waits for whatever the loader says first, not for the expected line, so a wrong message
    // fails at once with the log shown.
    runUntil([&] { return log.contains("XmlFiletessel on /Feed: "); });
    // Gives a late change to the container a few frames to show up before it is checked for being
    // empty.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(log.contains(c.line)) << c.url << "\n" << log.text();
    ASSERT_TRUE(ItemContainer::Instance);
    EXPECT_EQ(ItemContainer::Instance->NumberOfLinks, 0) << c.url;
    EXPECT_FALSE(XmlFiletessel::created) << c.url;
    component<XmlFiletessel>("Feed").OpenLink1();
    EXPECT_TRUE(recordedLinks().empty());
    EXPECT_TRUE(log.contains("the feed has 0 games; there is no game 1 to open")) << log.text();
    // The container survives a scene load, so it is removed by hand; the next case must start with
    // its own.
    engine.scene().destroy(&*ItemContainer::Instance->object().root());
    frame();
  }
}

TEST_F(MoreGamesTest, PanelShowsAGameOfTheFeedOrHides) {
  struct Case {
    std::vector<Picture> pictures;
    bool shown;
  };
  const Case cases[] = {
      {{gradientPicture(2, 2)}, true},
      {{placeholderPicture()}, false},
      {{}, false},
  };
  // A real picture shows the panel; a placeholder, which stands for a failed download, and an
  // empty list both hide it.
  for (const Case& c : cases) {
    scene(R"([{"name":"Container","components":[{"type":"ItemContainer"}]},
      {"name":"Panel","components":[{"type":"MoreGamesLink","MoreImage":"Panel/Picture:UiImage","MoreButton":"Panel/Button"}],
       "children":[{"name":"Picture","components":[{"type":"RectTransform"},{"type":"UiImage"}]},{"name":"Button"}]}])");
    // Filled before the first frame, so the panel finds the entries when it starts.
    ItemContainer& container = component<ItemContainer>("Container");
    *container.MoreImages = c.pictures;
    // Pictures and links are parallel lists, so every picture gets a link, even the placeholder.
    // NumberOfLinks stays untouched: the panel shows without it.
    for (std::size_t i = 0; i < c.pictures.size(); ++i) container.MyLinks.push_back({{"image", "x"}, {"link", "market://details?id=g"}});
    frame();
    EXPECT_EQ(at("Panel/Picture").activeSelf(), c.shown);
    EXPECT_EQ(at("Panel/Button").activeSelf(), c.shown);
    EXPECT_EQ(component<UiImage>("Panel/Picture").sprite != nullptr, c.shown);
    // Pressed even when the button is hidden, in which case nothing may open.
    component<MoreGamesLink>("Panel").MoreGameBtn();
    EXPECT_EQ(recordedLinks().size(), c.shown ? 1u : 0u);
    // The record lasts across cases; the link from the first would otherwise be counted in the
    // second.
    clearRecordedLinks();
    engine.scene().destroy(&container.object());
    frame();
  }
}

TEST_F(MoreGamesTest, PromoPanelsInTurnThenAtRandom) {
  const std::string objects = R"([{"name":"Promo","components":[{"type":"RandomPromo","Promo":["A","B","C"]}]},
      {"name":"A"},{"name":"B"},{"name":"C"}])";
  // Which panels show after a start, as "A", "B", "C" in order.
  auto start = [&] {
    // Every start reloads the scene, so only the stored kPromo value can carry the turn from one
    // start to the next.
    scene(objects);
    frame();
    std::string shown;
    // Joins the names of all active panels, so a result of "A" also proves that B and C are
    // hidden.
    for (const Ref<Object>& panel : component<RandomPromo>("Promo").Promo) shown += panel->activeSelf() ? panel->name() : "";
    return shown;
  };
  EXPECT_EQ(start(), "A");
  EXPECT_EQ(start(), "B");
  EXPECT_EQ(start(), "C");
  LogCapture log;
  EXPECT_EQ(start().size(), 1u) << "one panel at random";
  // Four starts, yet the count is 3, the number of panels: it does not keep growing once the picks
  // are random.
  EXPECT_EQ(keys::kPromo.read(), 3);
  EXPECT_TRUE(log.contains("Random"));
}

TEST_F(MoreGamesTest, GalleryStepsRoundAndBack) {
  scene(R"([{"name":"Gallery","components":[{"type":"ShortPromo","PromoImage":"Gallery:UiImage"},
      {"type":"RectTransform"},{"type":"UiImage"}]}])");
  auto& gallery = component<ShortPromo>("Gallery");
  // Assigned directly, as the scene text gives the component only its target image.
  gallery.Promo = {Sprite::placeholder("a"), Sprite::placeholder("b"), Sprite::placeholder("c")};
  std::vector<int> shown;
  for (int i = 0; i < 4; ++i) {
    gallery.ImageChange();
    shown.push_back(gallery.NowPromo);
    EXPECT_EQ(component<UiImage>("Gallery").sprite, gallery.Promo[static_cast<std::size_t>(gallery.NowPromo)]);
  }
  // The index moves before the sprite is set, so the first press shows entry 1, and entry 0 comes
  // up on the third press, when the index wraps.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(MoreGamesTest, CrossPromoLoaderReportsOnceWithItsMessage) {
  HttpTestServer promo({{"/promo", HttpTestServer::reply("200 OK",
                         R"({"gameName":"Other","storeLink":"market://details?id=other","IconLink":")" +
                             server.url("/one.png") + R"(","imageUrls":[")" + server.url("/three.png") + R"("]})")},
                        {"/bad-picture", HttpTestServer::reply("200 OK", R"({"imageUrls":[")" + server.url("/nothing.png") + R"("]})")}});
  struct Case {
    std::string url;
    std::string error;  // prefix
    // Follows the download, not the outcome: it is true as soon as the promo file has arrived,
    // even if parsing or the picture then fails, and false when no file came.
    bool iconFlag;
  };
  // The good case must stay last, because the checks after the loop read what it left in the promo
  // service.
  const Case cases[] = {
      {"", "External file url is null or empty", false},
      {"http://127.0.0.1:1/promo", "Could not download cross promo file ", false},
      {server.url("/promo-garbage"), "Could not parse config file", true},
      {promo.url("/bad-picture"), "Texture is null", true},
      {promo.url("/promo"), "", true},
  };
  for (const Case& c : cases) {
    keys::kCrossPromoUrl.write(c.url);
    scene(R"([{"name":"Carrier","components":[{"type":"ItemChange"}]},{"name":"Loader","components":[{"type":"CrossPromoLoader"}]}])");
    ASSERT_TRUE(ItemChange::Instance);
    std::vector<std::string> reports;
    // Set before any frame runs, so even the immediate failure on an empty URL is caught. The
    // callback refers to a local of this round, so the loader must be gone before the round ends,
    // which is checked below.
    component<CrossPromoLoader>("Loader").onDone = [&](const std::string& e) { reports.push_back(e); };
    runUntil([&] { return !reports.empty(); });
    // A second report would arrive in these extra frames and break the count of one.
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_EQ(reports.size(), 1u) << c.url;
    EXPECT_EQ(reports[0].substr(0, c.error.size()), c.error) << c.url << ": " << reports[0];
    // An empty prefix matches any message, so success needs this exact check.
    if (c.error.empty()) {
      EXPECT_EQ(reports[0], "");
    }
    EXPECT_EQ(ItemChange::Instance->NewGameIconLoad, c.iconFlag) << c.url;
    EXPECT_FALSE(engine.scene().find("Loader")) << "the loader removes itself";
    // The carrier outlives the scene; removing it gives the next case a new one with its icon flag
    // unset.
    engine.scene().destroy(&ItemChange::Instance->object());
    frame();
  }
  EXPECT_EQ(promoService().gameName(), "Other");
  EXPECT_EQ(promoService().storeLink(), "market://details?id=other");
  ASSERT_TRUE(promoService().picture());
  // Width 5 is the picture from imageUrls and width 3 the one from IconLink, so the two were not
  // swapped.
  EXPECT_EQ(promoService().picture()->width, 5);
  // Only the last part of the picture's URL is kept as its name.
  EXPECT_EQ(promoService().pictureFileName(), "three.png");
  ASSERT_TRUE(promoService().icon());
  EXPECT_EQ(promoService().icon()->width, 3);
}

}  // namespace
}  // namespace rd::test
