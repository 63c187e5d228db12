/*
 * Runs as two routines. The first reads the settings, fetches the feed and parses it; a good parse
 * starts the second, which fetches the pictures one after another and then hands links, pictures
 * and count to the shared container. Both wait by polling a request handle once a frame. A static
 * flag, set after the first good parse, decides whether a loader's object outlives its scene or is
 * destroyed.
 */
#include "shell/xml_filetessel.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/services/links.h"
#include "platform/services/log_text.h"
#include "platform/services/xml.h"
#include "shell/keys.h"

namespace rd {

namespace {
// A feed names at most this many games: every picture may take up to 64 MB once decoded.
constexpr std::size_t kMaxFeedGames = 16;
}  // namespace

bool XmlFiletessel::created = false;

void XmlFiletessel::describe(TypeBuilder<XmlFiletessel>& t) {
  t.field("url", &XmlFiletessel::url)
      .field("currentgamelink", &XmlFiletessel::currentgamelink)
      .field("numberoflinks", &XmlFiletessel::numberoflinks);
  t.method("OpenLink1", &XmlFiletessel::OpenLink1).method("OpenLink2", &XmlFiletessel::OpenLink2);
}

void XmlFiletessel::start() { startRoutine(LoadFeed()); }

void XmlFiletessel::onDestroy() {
  // A handle is reset once its answer has been used, so a handle that is still set here belongs to
  // a request whose answer nobody will read any more.
  if (xmlfile) xmlfile->cancel();
  if (picture_) picture_->cancel();
}

Routine XmlFiletessel::LoadFeed() {
  url = keys::kMoreGamesFeedUrl.read();
  const std::string prefix = keys::kStoreDetailsPrefix.read();
  const std::string appId = keys::kAppId.read();
  currentgamelink = prefix.empty() || appId.empty() ? std::string() : prefix + appId;
  if (currentgamelink.empty()) warn(*this, "no store prefix or app id is set; no game of the feed is skipped as this one");
  if (url.empty()) {
    warn(*this, "no feed URL is set; no more games");
    co_return;
  }
  xmlfile = web().get(url);
  while (!xmlfile->done()) co_await nextFrame();
  // Taken as a copy because the handle is released on the next line, while the body is still
  // needed for the parse.
  const WebResult result = xmlfile->result();
  xmlfile.reset();
  bool parsed = false;
  if (!result.received) {
    warn(*this, "cannot fetch the feed: " + printableForLog(result.error));
  } else if (result.status < 200 || result.status > 299) {
    warn(*this, "the feed server answered with status " + std::to_string(result.status));
  } else {
    parsed = Parse(result.body);
  }
  if (!parsed) co_return;
  // A failed fetch or parse has already returned above without touching the flag, so a later
  // loader can still take the place.
  if (created) {
    scene().destroy(&object());
    co_return;
  }
  scene().dontDestroyOnLoad(&object());
  created = true;
}

bool XmlFiletessel::Parse(std::string_view text) {
  XmlDocument doc;
  if (!doc.parse(text)) {
    warn(*this, "the feed is " + doc.error() + "; no more games");
    return false;
  }
  if (doc.root().name() != "promo") {
    warn(*this, "the feed's root is '" + printableForLog(doc.root().name()) + "', not \"promo\"; no more games");
    return false;
  }
  // Entries are gathered here first, so a broken game further down the feed rejects it without
  // leaving half of it in MyLinks.
  std::vector<FeedEntry> entries;
  for (XmlNode game : doc.root().children("game")) {
    XmlNode link = game.child("link");
    if (!link) {
      warn(*this, "a game of the feed has no \"link\"; the feed is not used");
      return false;
    }
    linkString = link.text();
    // An empty string is found in every link, so without the first test a missing store prefix or
    // app id would skip the whole feed.
    if (!currentgamelink.empty() && linkString.find(currentgamelink) != std::string::npos) continue;
    logLine("More games: " + printableForLog(linkString));
    XmlNode image = game.child("image");
    if (!image) {
      warn(*this, "a game of the feed has no \"image\"; the feed is not used");
      return false;
    }
    imageString = image.text();
    // Tested after the skip above, so this game's own entry does not use up one of the 16 places.
    if (entries.size() == kMaxFeedGames) {
      warn(*this, "the feed lists more than " + std::to_string(kMaxFeedGames) + " games; the rest are left out");
      break;
    }
    entries.push_back({{"image", imageString}, {"link", linkString}});
  }
  MyLinks.insert(MyLinks.end(), entries.begin(), entries.end());
  numberoflinks = static_cast<int>(MyLinks.size());
  startRoutine(DownloadPictures());
  return true;
}

Routine XmlFiletessel::DownloadPictures() {
  for (std::size_t i = 0; i < MyLinks.size(); ++i) {
    picture_ = web().getPicture(MyLinks[i]["image"]);
    while (!picture_->done()) co_await nextFrame();
    const WebResult& result = picture_->result();
    if (!result.error.empty())
      warn(*this, "picture " + std::to_string(i) + " of the feed: " + printableForLog(result.error));
    // Pushed even when the download failed, so that picture i still belongs to link i.
    MoreImages->push_back(result.picture);
    picture_.reset();
  }
  ItemContainer* container = ItemContainer::Instance.get();
  if (!container) {
    warn(*this, "no ItemContainer in the run; the feed is not kept");
    co_return;
  }
  container->MyLinks.insert(container->MyLinks.end(), MyLinks.begin(), MyLinks.end());
  container->MoreImages = MoreImages;
  container->NumberOfLinks = numberoflinks;
}

// The index counts from 0 but the message from 1: index 1 with one entry reports that there is no
// game 2. Before the feed is parsed the list is empty and every index ends here.
void XmlFiletessel::openEntry(std::size_t index) {
  if (index >= MyLinks.size()) {
    warn(*this, "the feed has " + std::to_string(MyLinks.size()) + " games; there is no game " +
                    std::to_string(index + 1) + " to open");
    return;
  }
  openLink(MyLinks[index]["link"]);
}

}  // namespace rd
