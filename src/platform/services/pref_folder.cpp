/*
 * Holds one process-wide folder path ending in '/', so callers can append a file name directly.
 * The first prefFolder() call asks SDL unless a folder was set before, and the answer is kept.
 */
#include "platform/services/pref_folder.h"

#include <SDL.h>

#include <optional>

#include "platform/core/log.h"

namespace rd {
namespace {

std::optional<std::string>& chosenFolder() {
  static std::optional<std::string> folder;
  return folder;
}

std::string sdlPrefFolder() {
  char* path = SDL_GetPrefPath("studio", "ragdoll");
  if (!path) {
    logLine(std::string("No preference folder (") + SDL_GetError() + "); using the working folder");
    return "./";
  }
  std::string folder = path;
  SDL_free(path);
  return folder;
}

}  // namespace

const std::string& prefFolder() {
  auto& folder = chosenFolder();
  if (!folder) folder = sdlPrefFolder();
  return *folder;
}

void setPrefFolder(std::string folder) {
  // Replaced first because back() needs a character; an empty folder ends up as "./".
  if (folder.empty()) folder = ".";
  if (folder.back() != '/') folder.push_back('/');
  chosenFolder() = std::move(folder);
}

}  // namespace rd
