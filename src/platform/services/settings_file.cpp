#include "platform/services/settings_file.h"

#include <cmath>
#include <limits>

#include "platform/services/log_text.h"

namespace rd {
namespace {

using nlohmann::json;

// Reads the file as a stream of parser events, so a hostile file costs neither deep recursion nor
// a big document in memory. Each entry stands alone: one that is not exactly one well-typed value
// is dropped (an int past 32 bits is clamped, its type being plain) and the others are kept. Only
// a text that is not a JSON object fails as a whole.
class SettingsReader {
public:
  using binary_t = json::binary_t;

  SettingsParse out;
  std::string error;

  bool null() { return scalarProblem(); }
  bool boolean(bool) { return scalarProblem(); }
  bool binary(binary_t&) { return scalarProblem(); }

  bool number_integer(std::int64_t v) {
    if (skipping()) return true;
    if (at_ != At::Value) return scalarProblem();
    if (type_ == "float") return take(static_cast<float>(v));
    if (type_ != "int") return drop("is not a " + type_);
    return takeInt(v, v < kIntMin || v > kIntMax);
  }
  bool number_unsigned(std::uint64_t v) {
    if (skipping()) return true;
    if (at_ != At::Value) return scalarProblem();
    if (type_ == "float") return take(static_cast<float>(v));
    if (type_ != "int") return drop("is not a " + type_);
    const bool over = v > static_cast<std::uint64_t>(kIntMax);
    return takeInt(over ? kIntMax : static_cast<std::int64_t>(v), over);
  }
  bool number_float(double v, const std::string&) {
    if (skipping()) return true;
    if (at_ != At::Value) return scalarProblem();
    if (type_ != "float") return drop("is not a whole " + type_);
    // Casting a double outside float's range is undefined: such a value is clamped to the range.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
      problem("was out of range and is clamped");
      return take(v > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max());
    }
    return take(static_cast<float>(v));
  }
  bool string(std::string& v) {
    if (skipping()) return true;
    if (at_ != At::Value) return scalarProblem();
    if (type_ == "string") return take(std::move(v));
    if (type_ == "float" && v == "nan") return take(std::numeric_limits<float>::quiet_NaN());
    if (type_ == "float" && v == "inf") return take(std::numeric_limits<float>::infinity());
    if (type_ == "float" && v == "-inf") return take(-std::numeric_limits<float>::infinity());
    return drop("is not a " + type_);
  }

  bool start_object(std::size_t) {
    ++depth_;
    if (skipping()) return true;
    if (at_ == At::Start) return step(At::Key);
    if (at_ == At::TypedValue) return step(At::Type);
    return drop("is not one int, float or string value");
  }
  bool start_array(std::size_t) {
    ++depth_;
    if (skipping()) return true;
    if (at_ == At::Start) return notAnObject();
    return drop("is not one int, float or string value");
  }
  bool key(std::string& k) {
    if (skipping()) return true;
    if (at_ == At::Key) {
      key_ = std::move(k);
      return step(At::TypedValue);
    }
    if (at_ == At::Type) {
      type_ = std::move(k);
      if (type_ != "int" && type_ != "float" && type_ != "string") return drop("has an unknown type");
      return step(At::Value);
    }
    return drop("has more than one value");  // a second member beside the type
  }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
    if (error.empty()) error = "not valid JSON (at byte " + std::to_string(position) + ")";
    return false;
  }

private:
  // Start { Key: TypedValue { Type: Value End } ... } Done
  enum class At { Start, Key, TypedValue, Type, Value, End, Done };
  static constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
  static constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

  bool step(At next) {
    at_ = next;
    return true;
  }
  bool take(SettingsValue v) {
    value_ = std::move(v);
    return step(At::End);
  }
  bool takeInt(std::int64_t v, bool clamp) {
    if (!clamp) return take(static_cast<std::int32_t>(v));
    problem("was out of range and is clamped");
    return take(static_cast<std::int32_t>(v < 0 ? kIntMin : kIntMax));
  }
  void problem(const std::string& what) {
    out.problems.push_back("key \"" + printableForLog(key_, 80) + "\" " + what);
  }
  bool notAnObject() {
    error = "the top level is not an object";
    return false;
  }
  // A scalar where the entry needs something else drops the entry; the scalar itself ends it when
  // it stands for the whole entry.
  bool scalarProblem() {
    if (skipping()) return true;
    if (at_ == At::Start) return notAnObject();
    if (at_ == At::TypedValue) {
      problem("is dropped: it is not a typed value");
      return step(At::Key);
    }
    return drop("is not one int, float or string value");
  }
  // Drops the entry whose typed object is open; what is left of it is skipped.
  bool drop(const std::string& why) {
    problem("is dropped: it " + why);
    skipTo_ = 1;
    return true;
  }
  bool skipping() const { return skipTo_ > 0; }
  bool close() {
    --depth_;
    if (skipping()) {
      if (depth_ > skipTo_) return true;
      skipTo_ = 0;
      return step(At::Key);
    }
    if (at_ == At::Key) return step(At::Done);
    if (at_ != At::End) {  // an entry's typed object closed with no value in it
      problem("is dropped: it is not one int, float or string value");
      return step(At::Key);
    }
    out.entries.insert_or_assign(std::move(key_), std::move(value_));
    return step(At::Key);
  }

  At at_ = At::Start;
  int depth_ = 0;   // objects and arrays open
  int skipTo_ = 0;  // while dropping an entry: the depth at which it ends (the top object's)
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

std::optional<SettingsParse> parseSettingsText(std::string_view text, std::string& error) {
  SettingsReader reader;
  if (!json::sax_parse(text.begin(), text.end(), &reader)) {
    error = reader.error.empty() ? "not valid JSON" : reader.error;
    return {};
  }
  return std::move(reader.out);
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
    text.append("\t").append(dump(key)).append(": ").append(dump(typed));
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
