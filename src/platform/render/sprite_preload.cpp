/*
 * Walks JSON documents for strings that look like image paths and turns them into decode jobs. The
 * set merges repeats, so a path named in several documents gets one job per call.
 */
#include "platform/render/sprite_preload.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/assets.h"
#include "platform/render/sprite_library.h"

namespace rd {

namespace {

bool endsWithImageExtension(const std::string& s) {
  // Shortest accepted length is one character plus the extension, as in "a.png"; it also keeps
  // substr in range and makes s[0] valid for the caller.
  if (s.size() < 5) return false;
  std::string ext = s.substr(s.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg" || ext == ".png";
}

void findSpritePaths(const nlohmann::json& j, std::set<std::string>& out) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if (endsWithImageExtension(s) && s.find("..") == std::string::npos && s[0] != '/') out.insert(s);
    return;
  }
  if (!j.is_structured()) return;  // a number iterates as itself
  for (const auto& value : j) findSpritePaths(value, out);
}

}  // namespace

// Each job holds its own copies of the root and path, so it can run after the documents are gone.
void collectSpriteJobs(const std::string& assetsRoot, const std::vector<const nlohmann::json*>& documents,
                       std::vector<std::function<void()>>& jobs) {
  std::set<std::string> paths;
  for (const nlohmann::json* d : documents) findSpritePaths(*d, paths);
  for (const std::string& path : paths)
    jobs.push_back([assetsRoot, path] {
      // A string that only looks like a file name is left to the scene data to report.
      if (fileExists(assetsRoot + "/" + path)) SpriteLibrary::global().get(assetsRoot, path);
    });
}

}  // namespace rd
