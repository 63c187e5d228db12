/*
 * Renders strings to textures through SDL_ttf and caches them by text, size, weight, alignment and
 * wrap width. A hit refreshes the entry's last-used frame, which sweep compares with the current
 * one to drop stale strings.
 */
#include "platform/render/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/log.h"

#include <algorithm>

namespace rd {
namespace {

int ttfAlign(HAlign align) {
  switch (align) {
    case HAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case HAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case HAlign::Left: break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextTexture TextTextures::get(SDL_Renderer* renderer, Fonts& fonts, std::string_view utf8, const TextStyle& style,
                              int wrapWidth, std::uint64_t frame) {
  if (utf8.empty()) return {};
  // Colour is left out of the key because the glyphs are rendered white, so a label that changes
  // colour reuses its texture. Negative widths become 0, which breaks lines at newlines alone.
  Key key{std::string(utf8), style.size, style.bold, style.align, std::max(0, wrapWidth)};
  auto found = textures_.find(key);
  if (found != textures_.end()) {
    found->second.lastUsed = frame;
    return {found->second.texture.get(), found->second.size};
  }
  // A failure is kept as an empty entry so that a bad string is reported once, not every frame.
  Entry entry{nullptr, {0, 0}, frame};
  if (TTF_Font* font = fonts.get(style.size, style.bold)) {
    // Alignment is state kept in the font object, so it is set before each render instead of
    // relying on the previous string's setting.
    TTF_SetFontWrappedAlign(font, ttfAlign(style.align));
    // Uses the key's copy because a string_view need not end in a null, which the C call requires.
    // The key may be moved only after the last use of this reference.
    const std::string& text = std::get<0>(key);
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                      static_cast<Uint32>(std::get<4>(key))));
    if (surface) entry.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
      entry.size = {surface->w, surface->h};
    } else {
      logLine("Cannot render text \"" + text + "\": " + (surface ? SDL_GetError() : TTF_GetError()));
    }
  }
  auto& stored = textures_.emplace(std::move(key), std::move(entry)).first->second;
  return {stored.texture.get(), stored.size};
}

void TextTextures::sweep(std::uint64_t frame) {
  // Without this check the unsigned subtraction would wrap in early frames and drop every entry.
  if (frame < kKeepFrames) return;
  std::erase_if(textures_, [&](const auto& item) { return item.second.lastUsed < frame - kKeepFrames; });
}

}  // namespace rd
