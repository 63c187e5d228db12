#pragma once
// Finds the sprite files scene data names (strings ending in .svg or .png that name a file) and
// makes a job for each that decodes it into the sprite library, for a scene load's worker threads.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace rd {

void collectSpriteJobs(const std::string& assetsRoot, const std::vector<const nlohmann::json*>& documents,
                       std::vector<std::function<void()>>& jobs);

}  // namespace rd
