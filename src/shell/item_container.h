#pragma once
// Keeps the more-games feed for the whole run: the entries and pictures that the feed loader hands
// over. The first container created survives every scene load; copies authored into later scenes
// remove themselves.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "platform/services/picture.h"

namespace rd {

// One game of the feed: "image" (its picture's URL) and "link" (its store link).
using FeedEntry = std::map<std::string, std::string>;
// Picture i belongs to entry i; failed downloads hold the placeholder.
using FeedPictures = std::shared_ptr<std::vector<Picture>>;

class ItemContainer : public Behaviour {
public:
  static Ref<ItemContainer> Instance;

  std::vector<FeedEntry> MyLinks;
  FeedPictures MoreImages = std::make_shared<std::vector<Picture>>();
  int NumberOfLinks = 0;

  void awake() override;
};

}  // namespace rd
