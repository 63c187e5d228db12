#pragma once
// Owning handles for SDL objects, so that every early return frees what it made. The SDL types
// are only named here; the render layer's files include SDL itself where they call it.
#include <memory>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Window;
struct SDL_RWops;
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace rd {

struct SdlDeleter {
  void operator()(SDL_Surface* s) const;
  void operator()(SDL_Texture* t) const;
  void operator()(SDL_Renderer* r) const;
  void operator()(SDL_Window* w) const;
  void operator()(TTF_Font* f) const;
  void operator()(SDL_RWops* rw) const;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;
using RWopsPtr = std::unique_ptr<SDL_RWops, SdlDeleter>;

}  // namespace rd
