#pragma once
// Reading the game's files below assets/, through SDL so the same code reads an Android package.
#include <optional>
#include <string>
#include <vector>

namespace rd {

// The folder that holds build.json: beside the executable, the working folder, or where it is
// installed; `override` (when not empty) wins. Empty when none is found.
std::string findAssetsRoot(const std::string& executablePath, const std::string& override = {});

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);
bool fileExists(const std::string& path);
// Files below `folder` whose names end in `suffix`, as paths relative to it, sorted.
std::vector<std::string> listFiles(const std::string& folder, const std::string& suffix);

}  // namespace rd
