#pragma once
// The game's one key/value store of progress and options (ints, floats, strings), kept in a file in
// the preference folder. Used only from the main thread.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/settings_file.h"

namespace rd {

class SettingsStore {
public:
  // A store kept in memory only: save() writes nothing.
  SettingsStore() = default;

  // Loads `path`. A missing file gives an empty store. A file that cannot be read or is not a JSON
  // object is moved aside to "<path>.broken-<n>" (never deleted), with one log line, and the store
  // starts empty. In a file that reads, an entry that does not is dropped (an int past 32 bits is
  // clamped) with one line naming its key; the other keys are kept, the original is copied aside
  // and the cleaned file written in its place.
  explicit SettingsStore(std::string path);

  const std::string& path() const { return path_; }

  // A read of an absent key, or of a key that holds another type, gives `fallback`.
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;

  // A write replaces whatever the key held, whatever its type.
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  bool hasKey(std::string_view key) const;
  void deleteAll();

  // Writes pending changes to the file atomically. Returns false (and logs why) when it cannot;
  // the changes stay pending and the old file is untouched.
  bool save();
  bool hasUnsavedChanges() const { return dirty_; }

  // Every entry as key -> plain value, for the headless dump.
  nlohmann::json toJson() const;

private:
  template <typename T>
  T get(std::string_view key, T fallback) const;
  void set(std::string_view key, SettingsValue value);
  void load();
  void keepWhatReads(const std::string& original, const std::vector<std::string>& problems);

  std::string path_;
  SettingsEntries entries_;
  bool dirty_ = false;
};

// The process's store. Until openSettings is called it is the file "settings.json" in prefFolder().
SettingsStore& settings();

// Makes `path` the process's store (the app's --prefs FILE); an empty path keeps it in memory only.
// Unsaved changes of the store it replaces are saved first.
SettingsStore& openSettings(const std::string& path);

// prefFolder() + "settings.json".
std::string defaultSettingsPath();

}  // namespace rd
