/*
 * Answers questions about the device, with process-wide overrides consulted before SDL or the
 * build target. Language tags from either source are reduced by the same function, so callers
 * compare one short form. Capture names are checked character by character before they become a
 * path.
 */
#include "platform/services/device.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/services/log_text.h"
#include "platform/services/pref_folder.h"

namespace rd {
namespace {

constexpr std::size_t kMaxCaptureNameLength = 200;

std::string& languageOverride() {
  static std::string tag;
  return tag;
}

// "ru_RU", "RU", "ru-RU.UTF-8" -> "ru".
std::string languageCode(std::string_view tag) {
  std::string code;
  for (char c : tag) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Stops at the first non-letter, which drops region and encoding. A tag that starts with one,
    // such as "_RU", gives an empty code, and as an override that means no override.
    if (c < 'a' || c > 'z') break;
    code.push_back(c);
  }
  return code;
}

PlatformOverride& platformOverride() {
  static PlatformOverride o = PlatformOverride::None;
  return o;
}

bool isSafeNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.';
}

}  // namespace

void setDeviceLanguageOverride(std::string_view tag) { languageOverride() = languageCode(tag); }

std::string deviceLanguage() {
  if (!languageOverride().empty()) return languageOverride();
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return {};
  // The code is copied out before the list is freed, because the language strings belong to the
  // list.
  std::string code = locales[0].language ? languageCode(locales[0].language) : std::string();
  SDL_free(locales);
  return code;
}

void setPlatformOverride(PlatformOverride o) { platformOverride() = o; }

bool isMobilePlatform() {
  if (platformOverride() != PlatformOverride::None) return platformOverride() == PlatformOverride::Mobile;
#if defined(__ANDROID__) || defined(__IPHONEOS__)
  return true;
#else
  return false;
#endif
}

std::optional<std::string> captureFilePath(std::string_view name) {
  // Refusing a leading dot rules out "..", and '/' is not an accepted character, so a name cannot
  // point to another folder. The empty test comes first because front() needs a character.
  bool safe = !name.empty() && name.size() <= kMaxCaptureNameLength && name.front() != '.';
  for (char c : name) safe = safe && isSafeNameChar(c);
  if (!safe) {
    logLine("Screen capture refused: unsafe file name \"" + printableForLog(name, 80) + "\"");
    return {};
  }
#ifdef __ANDROID__
  return prefFolder() + std::string(name);
#else
  return std::string(name);
#endif
}

}  // namespace rd
