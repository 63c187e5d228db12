#pragma once
// The settings file: a JSON object mapping each key to a one-member object that names the value's
// type, e.g. {"Coins": {"int": 1200}, "sliderCam": {"float": 17.0}, "LevelLoad": {"string": ""}}.
// Floats that JSON cannot hold are written as {"float": "nan"}, "inf" or "-inf".
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace rd {

using SettingsValue = std::variant<std::int32_t, float, std::string>;
using SettingsEntries = std::map<std::string, SettingsValue, std::less<>>;

// What a settings text holds: the entries that read well, and one line for each entry that was
// dropped or clamped ("key \"Coins\" was out of range and is clamped").
struct SettingsParse {
  SettingsEntries entries;
  std::vector<std::string> problems;
};

// Parses the whole text, entry by entry. Only a text that is not a JSON object fails as a whole:
// then returns nothing and sets `error`.
std::optional<SettingsParse> parseSettingsText(std::string_view text, std::string& error);

// The file text for `entries`; parseSettingsText gives the same entries back. Bytes that are not
// UTF-8 (JSON cannot carry them) are written as U+FFFD.
std::string formatSettingsText(const SettingsEntries& entries);

// key -> plain value, for dumps: {"Coins": 1200, "LevelLoad": ""}.
nlohmann::json settingsToJson(const SettingsEntries& entries);

}  // namespace rd
