/*
 * Gives each SDL or SDL_ttf object its matching release call, picked by pointer type; unique_ptr
 * skips the deleter when it holds null.
 */
#include "platform/render/sdl_handles.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace rd {

void SdlDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
void SdlDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
void SdlDeleter::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
void SdlDeleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
void SdlDeleter::operator()(TTF_Font* f) const { TTF_CloseFont(f); }
void SdlDeleter::operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }

}  // namespace rd
