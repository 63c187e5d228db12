/*
 * Reads a level's stored stars whenever the object is enabled, limits them to the allowed range
 * and paints the children by index.
 */
#include "crash/menu/level_stars.h"

#include <algorithm>

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/ui/ui_image.h"
#include "shell/keys.h"

namespace rd::crash {

void LevelStars::describe(TypeBuilder<LevelStars>& t) {
  t.field("level", &LevelStars::level)
      .field("full", &LevelStars::full)
      .field("empty", &LevelStars::empty)
      .field("stars", &LevelStars::stars);
}

void LevelStars::onEnable() {
  int stored = keys::kCrashStars[level].read();
  stars = std::clamp(stored, 0, keys::kCrashMaxStars);
  if (stars != stored) warn(*this, "level " + std::to_string(level) + " has " + std::to_string(stored) + " stars stored; showing " + std::to_string(stars));
  // With 2 stars, children 0 and 1 get the full picture and later ones the empty; a child without
  // an image is skipped but still takes up an index.
  for (int i = 0; i < object().childCount(); ++i)
    if (auto* image = object().child(i)->getComponent<UiImage>()) image->sprite = i < stars ? full : empty;
}

}  // namespace rd::crash
