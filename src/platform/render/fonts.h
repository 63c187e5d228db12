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
  static constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr int kMaxSize = 512;

  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // Uses other font files (a build that carries its fonts among the assets); drops opened fonts.
  void setFiles(std::string regular, std::string bold);

  // The font at `size` pixels (clamped to 1..kMaxSize); null when its file cannot be opened,
  // which is logged once per file.
  TTF_Font* get(int size, bool bold);

private:
  std::string regular_ = kRegularFile;
  std::string bold_ = kBoldFile;
  std::map<std::pair<int, bool>, FontPtr> fonts_;
  std::set<std::string> reported_;
  bool ready_ = false;
};

}  // namespace rd
