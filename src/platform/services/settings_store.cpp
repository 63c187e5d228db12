#include "platform/services/settings_store.h"

#include <sys/stat.h>

#include <cstdio>
#include <optional>

#include "platform/core/log.h"
#include "platform/services/file_io.h"
#include "platform/services/pref_folder.h"

namespace rd {
namespace {

// Far above anything the game writes; a bigger file is treated as broken rather than read.
constexpr std::size_t kMaxSettingsFileBytes = 4u << 20;

bool pathExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// "<path>.broken-<n>" with the first n no earlier broken file uses; empty when all are taken.
std::string asideName(const std::string& path) {
  for (int n = 1; n < 1000; ++n) {
    std::string aside = path + ".broken-" + std::to_string(n);
    if (!pathExists(aside)) return aside;
  }
  return {};
}

// Moves a broken file out of the way under a name no earlier broken file uses.
std::string moveAside(const std::string& path, std::string& error) {
  std::string aside = asideName(path);
  if (aside.empty()) {
    error = "too many broken files beside it";
    return {};
  }
  if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
  error = "cannot rename it";
  return {};
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) { load(); }

void SettingsStore::load() {
  if (path_.empty()) return;
  // Only a regular file is read or ever moved aside: a folder or a device named as the settings
  // file is left alone, and a pipe would block the start.
  struct stat st {};
  if (::stat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    logLine("Settings file \"" + path_ + "\" is not a regular file; settings are kept in memory only");
    path_.clear();
    return;
  }
  std::string text, error;
  ReadResult read = readWholeFile(path_, kMaxSettingsFileBytes, text, error);
  if (read == ReadResult::Missing) return;
  if (read == ReadResult::Ok) {
    if (auto parsed = parseSettingsText(text, error)) {
      entries_ = std::move(parsed->entries);
      if (!parsed->problems.empty()) keepWhatReads(text, parsed->problems);
      return;
    }
  }
  std::string moveError;
  std::string aside = moveAside(path_, moveError);
  logLine("Settings file \"" + path_ + "\" is unusable (" + error + "); " +
          (aside.empty() ? "could not move it aside (" + moveError + ")"
                         : "moved it to \"" + aside + "\"") +
          "; starting with empty settings");
}

// A file with entries that could not be read: the original is copied aside for inspection, each
// entry dropped or clamped gets one line, and the cleaned file replaces it at once, so the next
// start neither loses the good keys nor complains again.
void SettingsStore::keepWhatReads(const std::string& original, const std::vector<std::string>& problems) {
  std::string aside = asideName(path_), error;
  const bool kept = !aside.empty() && writeFileAtomically(aside, original, error);
  for (const std::string& p : problems) logLine("Settings file \"" + path_ + "\": " + p);
  if (!kept) {
    logLine("Settings file \"" + path_ + "\": could not keep a copy of the original; left it as it is");
    return;
  }
  logLine("Settings file \"" + path_ + "\": the original is kept as \"" + aside + "\"");
  dirty_ = true;
  save();
}

template <typename T>
T SettingsStore::get(std::string_view key, T fallback) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return fallback;
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
  return get<std::int32_t>(key, fallback);
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
  return get<float>(key, fallback);
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
  return get<std::string>(key, std::string(fallback));
}

void SettingsStore::set(std::string_view key, SettingsValue value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
  } else if (it->second != value) {
    it->second = std::move(value);
  } else {
    return;
  }
  dirty_ = true;
}

void SettingsStore::setInt(std::string_view key, int value) { set(key, std::int32_t{value}); }
void SettingsStore::setFloat(std::string_view key, float value) { set(key, value); }
void SettingsStore::setString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

bool SettingsStore::hasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void SettingsStore::deleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

bool SettingsStore::save() {
  if (!dirty_ || path_.empty()) return true;
  std::string error;
  if (!writeFileAtomically(path_, formatSettingsText(entries_), error)) {
    logLine("Settings not saved: " + error);
    return false;
  }
  dirty_ = false;
  return true;
}

nlohmann::json SettingsStore::toJson() const { return settingsToJson(entries_); }

namespace {
std::optional<SettingsStore>& processStore() {
  static std::optional<SettingsStore> store;
  return store;
}
}  // namespace

std::string defaultSettingsPath() { return prefFolder() + "settings.json"; }

SettingsStore& settings() {
  auto& store = processStore();
  if (!store) store.emplace(defaultSettingsPath());
  return *store;
}

SettingsStore& openSettings(const std::string& path) {
  auto& store = processStore();
  if (store) store->save();
  store.emplace(path);
  return *store;
}

}  // namespace rd
