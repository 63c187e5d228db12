#pragma once
// The game as a program: flags, the engine with its layers, the first scene and the frame loop.
#include <string>
#include <vector>

namespace rd {

// Runs the game with the command line (without the program name); returns the exit code.
int runGame(const std::string& executablePath, const std::vector<std::string>& args);

}  // namespace rd
