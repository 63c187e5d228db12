#pragma once
// Textures of whole strings, rendered white once and tinted when drawn. Strings unused for a few
// seconds are dropped (a frame-rate label makes a new one twice a second).
#include "platform/render/fonts.h"
#include "platform/render/text_style.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace rd {

struct TextTexture {
  SDL_Texture* texture = nullptr;  // null for empty text or when the font is missing
  glm::ivec2 size{0, 0};           // pixels
};

class TextTextures {
public:
  static constexpr std::uint64_t kKeepFrames = 180;

  // The texture of `utf8` set in `style`, broken at '\n' and, when wrapWidth > 0, at that width.
  TextTexture get(SDL_Renderer* renderer, Fonts& fonts, std::string_view utf8, const TextStyle& style, int wrapWidth,
                  std::uint64_t frame);

  void sweep(std::uint64_t frame);
  void clear() { textures_.clear(); }

private:
  using Key = std::tuple<std::string, int, bool, HAlign, int>;  // text, size, bold, align, wrap width
  struct Entry {
    TexturePtr texture;
    glm::ivec2 size{0, 0};
    std::uint64_t lastUsed = 0;
  };
  std::map<Key, Entry> textures_;
};

}  // namespace rd
