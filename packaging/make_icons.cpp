// Draws the game's icon (an SVG of its own art) as PNGs for the desktop's icon theme:
//   make_icons ICON.svg OUT_FOLDER 48 128 256  ->  OUT_FOLDER/48x48/apps/ragdoll.png ...
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/image.h"
#include "platform/render/sprite.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: make_icons ICON.svg OUT_FOLDER SIZE...\n");
    return 2;
  }
  rd::SpritePtr icon = rd::Sprite::load(argv[1]);
  if (!icon || icon->isPlaceholder()) return 1;
  for (int i = 3; i < argc; ++i) {
    const int side = std::atoi(argv[i]);
    const std::filesystem::path folder =
        std::filesystem::path(argv[2]) / (std::to_string(side) + "x" + std::to_string(side)) / "apps";
    std::filesystem::create_directories(folder);
    if (side <= 0 || !rd::savePng(icon->rasterize(side, side), (folder / "ragdoll.png").string())) return 1;
  }
  return 0;
}
