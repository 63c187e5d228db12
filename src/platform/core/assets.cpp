#include "platform/core/assets.h"

#include <algorithm>
#include <filesystem>

#include <SDL.h>

namespace rd {

namespace fs = std::filesystem;

std::string findAssetsRoot(const std::string& executablePath, const std::string& override) {
  auto has = [](const fs::path& p) {
    std::error_code ec;
    return fs::exists(p / "build.json", ec);
  };
  if (!override.empty()) return has(override) ? override : std::string();
  std::vector<fs::path> candidates;
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
  if (!exe.empty()) {
    candidates.push_back(exe.parent_path() / "assets");
    candidates.push_back(exe.parent_path().parent_path() / "assets");
    candidates.push_back(exe.parent_path().parent_path() / "share" / "ragdoll" / "assets");
  }
  candidates.push_back(fs::current_path(ec) / "assets");
#ifdef RAGDOLL_SOURCE_ASSETS
  candidates.push_back(RAGDOLL_SOURCE_ASSETS);
#endif
  for (auto& c : candidates)
    if (has(c)) return c.string();
  return {};
}

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes, std::string* error) {
  auto failed = [error](std::string why) -> std::optional<std::string> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // On the desktop the path is a file of the file system: only a regular one is read (a folder
  // opens and reads as nothing, a pipe blocks). Inside an Android package there is none to ask.
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (!ec && fs::exists(st) && !fs::is_regular_file(st)) return failed("is not a file");
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return failed("cannot be opened");
  std::string out;
  char buf[65536];
  size_t n;
  // Read to one byte past the cap, so an endless stream stops and a file just at the cap reads.
  while (out.size() <= maxBytes && (n = SDL_RWread(rw, buf, 1, std::min(sizeof buf, maxBytes + 1 - out.size()))) > 0)
    out.append(buf, n);
  SDL_RWclose(rw);
  if (out.size() > maxBytes) return failed("is larger than " + std::to_string(maxBytes) + " bytes");
  return out;
}

bool fileExists(const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

std::vector<std::string> listFiles(const std::string& folder, const std::string& suffix) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (ec) break;
    if (!it->is_regular_file()) continue;
    std::string rel = fs::relative(it->path(), folder, ec).generic_string();
    if (rel.size() >= suffix.size() && rel.compare(rel.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(rel);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace rd
