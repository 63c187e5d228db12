// libFuzzer target for the settings file parser: no input may crash it, and whatever entries it
// keeps must format and parse back to the same entries, with nothing more dropped.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services/settings_file.h"

namespace {

bool sameValue(const rd::SettingsValue& a, const rd::SettingsValue& b) {
  auto* fa = std::get_if<float>(&a);
  auto* fb = std::get_if<float>(&b);
  if (fa && fb && std::isnan(*fa)) return std::isnan(*fb);
  return a == b;
}

bool sameEntries(const rd::SettingsEntries& a, const rd::SettingsEntries& b) {
  if (a.size() != b.size()) return false;
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
    if (ia->first != ib->first || !sameValue(ia->second, ib->second)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto parsed = rd::parseSettingsText(text, error);
  if (!parsed) return 0;
  auto again = rd::parseSettingsText(rd::formatSettingsText(parsed->entries), error);
  if (!again || !again->problems.empty() || !sameEntries(parsed->entries, again->entries)) __builtin_trap();
  return 0;
}
