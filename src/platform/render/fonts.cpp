/*
 * Opens a font on the first request for a size and weight, then serves it from a map keyed by
 * both. Returned pointers belong to the map and die when the assets root changes or this object is
 * destroyed.
 */
#include "platform/render/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/log.h"

#include <algorithm>

namespace rd {

Fonts::Fonts() {
  ready_ = TTF_Init() == 0;
  if (!ready_) logLine(std::string("Cannot start the font library: ") + TTF_GetError());
}

Fonts::~Fonts() {
  // Fonts have to be closed while the library still runs, so this comes before TTF_Quit.
  fonts_.clear();
  if (ready_) TTF_Quit();
}

void Fonts::setAssetsRoot(const std::string& assetsRoot) {
  regular_ = assetsRoot + "/" + kRegularFile;
  bold_ = assetsRoot + "/" + kBoldFile;
  fonts_.clear();
  reported_.clear();
}

TTF_Font* Fonts::get(int size, bool bold) {
  if (!ready_) return nullptr;
  size = std::clamp(size, 1, kMaxSize);
  auto key = std::make_pair(size, bold);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second.get();
  const std::string& file = bold ? bold_ : regular_;
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  // The 1 makes SDL_ttf close the file stream itself, even when opening fails.
  FontPtr font(rw ? TTF_OpenFontRW(rw, 1, size) : nullptr);
  if (!font && reported_.insert(file).second) logLine("Cannot open font " + file + ": " + TTF_GetError());
  TTF_Font* raw = font.get();
  // A null is stored too, so a failed size is not tried again until setAssetsRoot clears the map.
  fonts_.emplace(key, std::move(font));
  return raw;
}

}  // namespace rd
