#include "platform/services/settings_file.h"

#include <cmath>
#include <limits>

#include "platform/services/log_text.h"

namespace rd {
namespace {

using nlohmann::json;

// Reads the file as a stream of parser events and stops at the first one out of place, so a
// hostile file costs neither deep recursion nor a big document in memory.
class SettingsReader {
public:
  using binary_t = json::binary_t;

  SettingsEntries entries;
  std::string error;

  bool null() { return wrongValue(); }
  bool boolean(bool) { return wrongValue(); }
  bool binary(binary_t&) { return wrongValue(); }
  bool start_array(std::size_t) { return wrongValue(); }
  bool end_array() { return wrongValue(); }

  bool number_integer(std::int64_t v) {
    if (at_ != At::Value) return wrongValue();
    if (type_ == "int" && v >= std::numeric_limits<std::int32_t>::min() &&
        v <= std::numeric_limits<std::int32_t>::max()) {
      return take(static_cast<std::int32_t>(v));
    }
    if (type_ == "float") return take(static_cast<float>(v));
    return wrongValue();
  }
  bool number_unsigned(std::uint64_t v) {
    if (at_ != At::Value) return wrongValue();
    if (type_ == "int" && v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      return take(static_cast<std::int32_t>(v));
    }
    if (type_ == "float") return take(static_cast<float>(v));
    return wrongValue();
  }
  bool number_float(double v, const std::string&) {
    // Casting a double outside float's range is undefined, so such a value counts as a wrong type.
    if (at_ != At::Value || type_ != "float" || !std::isfinite(v) ||
        std::fabs(v) > std::numeric_limits<float>::max()) {
      return wrongValue();
    }
    return take(static_cast<float>(v));
  }
  bool string(std::string& v) {
    if (at_ != At::Value) return wrongValue();
    if (type_ == "string") return take(std::move(v));
    if (type_ == "float" && v == "nan") return take(std::numeric_limits<float>::quiet_NaN());
    if (type_ == "float" && v == "inf") return take(std::numeric_limits<float>::infinity());
    if (type_ == "float" && v == "-inf") return take(-std::numeric_limits<float>::infinity());
    return wrongValue();
  }

  bool start_object(std::size_t) {
    if (at_ == At::Start) return step(At::Key);
    if (at_ == At::TypedValue) return step(At::Type);
    return wrongValue();
  }
  bool key(std::string& k) {
    if (at_ == At::Key) {
      key_ = std::move(k);
      return step(At::TypedValue);
    }
    if (at_ == At::Type) {
      type_ = std::move(k);
      return step(At::Value);
    }
    return wrongValue();  // a second member beside the type
  }
  bool end_object() {
    if (at_ == At::Key) return step(At::Done);
    if (at_ != At::End) return wrongValue();
    entries.insert_or_assign(std::move(key_), std::move(value_));
    return step(At::Key);
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
    if (error.empty()) error = "not valid JSON (at byte " + std::to_string(position) + ")";
    return false;
  }

private:
  // Start { Key: TypedValue { Type: Value End } ... } Done
  enum class At { Start, Key, TypedValue, Type, Value, End, Done };

  bool step(At next) {
    at_ = next;
    return true;
  }
  bool take(SettingsValue v) {
    value_ = std::move(v);
    return step(At::End);
  }
  bool wrongValue() {
    if (at_ == At::Start) {
      error = "the top level is not an object";
      return false;
    }
    error = "key \"" + printableForLog(key_, 80) + "\" does not hold one int, float or string value";
    return false;
  }

  At at_ = At::Start;
  std::string key_;
  std::string type_;
  SettingsValue value_;
};

json floatToJson(float f) {
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  return static_cast<double>(f);  // every float is exact as a double, so it reads back unchanged
}

}  // namespace

std::optional<SettingsEntries> parseSettingsText(std::string_view text, std::string& error) {
  SettingsReader reader;
  if (!json::sax_parse(text.begin(), text.end(), &reader)) {
    error = reader.error.empty() ? "not valid JSON" : reader.error;
    return {};
  }
  return std::move(reader.entries);
}

std::string formatSettingsText(const SettingsEntries& entries) {
  // One entry per line, keys in order, so the file reads and diffs well.
  auto dump = [](const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); };
  std::string text = "{";
  const char* separator = "\n";
  for (const auto& [key, value] : entries) {
    json typed;
    if (auto* i = std::get_if<std::int32_t>(&value)) {
      typed = {{"int", *i}};
    } else if (auto* f = std::get_if<float>(&value)) {
      typed = {{"float", floatToJson(*f)}};
    } else {
      typed = {{"string", std::get<std::string>(value)}};
    }
    text += separator;
    text += "\t" + dump(key) + ": " + dump(typed);
    separator = ",\n";
  }
  return text + "\n}\n";
}

json settingsToJson(const SettingsEntries& entries) {
  json doc = json::object();
  for (const auto& entry : entries) {
    std::visit([&](const auto& v) { doc[entry.first] = v; }, entry.second);
  }
  return doc;
}

}  // namespace rd
