#pragma once
// The more-games feed loader: fetches the feed (an XML list of our other games, each with a store
// link and a picture) once its scene starts, skips this game's own entry, downloads the pictures
// in order and hands entries and pictures to the ItemContainer. The first loader whose parse
// succeeds survives scene loads until its pictures are in; later ones parse and remove themselves.
// Feed text is only shown and linked to, never run.
//
//   <promo><game><link>market://details?id=a</link><image>https://.../a.png</image></game></promo>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/registry.h"
#include "platform/services/web.h"
#include "shell/item_container.h"

namespace rd {

class XmlFiletessel : public Behaviour {
public:
  static void describe(TypeBuilder<XmlFiletessel>& t);

  // A loader has completed a parse in this run.
  static bool created;

  std::string url;              // the feed's URL, from the settings
  std::string currentgamelink;  // this game's store link; entries linking to it are skipped
  WebHandle xmlfile;
  std::vector<FeedEntry> MyLinks;
  FeedPictures MoreImages = std::make_shared<std::vector<Picture>>();
  int numberoflinks = 0;
  std::string linkString, imageString;

  void start() override;
  void onDestroy() override;
  // Reads the feed text into MyLinks and starts the picture download; false (logged) when the
  // text is not a feed, with nothing added.
  bool Parse(std::string_view text);
  void OpenLink1() { openEntry(0); }
  void OpenLink2() { openEntry(1); }

private:
  Routine LoadFeed();
  Routine DownloadPictures();
  void openEntry(std::size_t index);

  WebHandle picture_;  // the picture request in flight
};

}  // namespace rd
