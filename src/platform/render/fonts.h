#pragma once
// The game's fonts (DejaVu Sans, regular and bold: Latin and Cyrillic), opened once per size.
#include "platform/render/sdl_handles.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace rd {

class Fonts {
public:
  // The game carries its fonts among its assets (a phone has no system font path to rely on).
  static constexpr const char* kRegularFile = "fonts/DejaVuSans.ttf";
  static constexpr const char* kBoldFile = "fonts/DejaVuSans-Bold.ttf";
  static constexpr int kMaxSize = 512;

  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // Reads the fonts from the assets folder `assetsRoot` (until then, the source tree's, for tests);
  // drops opened fonts.
  void setAssetsRoot(const std::string& assetsRoot);

  // The font at `size` pixels (clamped to 1..kMaxSize); null when its file cannot be opened,
  // which is logged once per file.
  TTF_Font* get(int size, bool bold);

private:
  std::string regular_ = std::string(RAGDOLL_SOURCE_ASSETS "/") + kRegularFile;
  std::string bold_ = std::string(RAGDOLL_SOURCE_ASSETS "/") + kBoldFile;
  std::map<std::pair<int, bool>, FontPtr> fonts_;
  std::set<std::string> reported_;
  bool ready_ = false;
};

}  // namespace rd
