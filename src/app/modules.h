#pragma once
// The engine layers the game runs with, in frame order.
#include <string>

namespace rd {

class Engine;
struct RunOptions;

// Adds input, services, physics, UI, rendering and sound to the engine. In a window it returns
// false with `error` set when no display can be opened.
bool addGameModules(Engine& engine, const RunOptions& options, std::string& error);

}  // namespace rd
