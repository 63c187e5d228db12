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

#include <nlohmann/json.hpp>

namespace rd {

using SettingsValue = std::variant<std::int32_t, float, std::string>;
using SettingsEntries = std::map<std::string, SettingsValue, std::less<>>;

// Parses the whole text; any entry that is not exactly one well-typed value fails the file.
// On failure returns nothing and sets `error` (with the offending key where there is one).
std::optional<SettingsEntries> parseSettingsText(std::string_view text, std::string& error);

// The file text for `entries`; parseSettingsText gives the same entries back. Bytes that are not
// UTF-8 (JSON cannot carry them) are written as U+FFFD.
std::string formatSettingsText(const SettingsEntries& entries);

// key -> plain value, for dumps: {"Coins": 1200, "LevelLoad": ""}.
nlohmann::json settingsToJson(const SettingsEntries& entries);

}  // namespace rd
