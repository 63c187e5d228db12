#pragma once
// Reading the game's files below assets/, through SDL so the same code reads an Android package.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace rd {

// The folder that holds build.json: beside the executable, the working folder, or where it is
// installed; `override` (when not empty) wins. Empty when none is found.
std::string findAssetsRoot(const std::string& executablePath, const std::string& override = {});

// Scene data, templates and input scripts are far smaller; anything larger is refused unread.
inline constexpr std::size_t kMaxDataFileBytes = 16u << 20;

// The whole file, or nothing (with the reason in `error`, when given) when it cannot be read, is
// not a file (a folder, a device, a pipe) or holds more than `maxBytes`.
std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes = kMaxDataFileBytes,
                                    std::string* error = nullptr);
bool fileExists(const std::string& path);
// Files below `folder` whose names end in `suffix`, as paths relative to it, sorted.
std::vector<std::string> listFiles(const std::string& folder, const std::string& suffix);

}  // namespace rd
