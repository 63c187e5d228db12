// The game executable: everything lives in the library.
#include <string>
#include <vector>

#include <SDL.h>  // on Android, SDL calls main through SDL_main

#include "app/game_app.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return rd::runGame(argc > 0 ? argv[0] : "ragdoll", args);
}
