#pragma once
// What the game asks of the device: its language, whether it is a phone or tablet, and where a
// screen capture may be written.
#include <optional>
#include <string>
#include <string_view>

namespace rd {

// The device's first preferred language as a lower-case code ("ru", "en"); "" when unknown.
// An override (the app's --lang) wins; it is reduced the same way ("RU", "ru_RU" -> "ru").
std::string deviceLanguage();
// An empty tag removes the override.
void setDeviceLanguageOverride(std::string_view tag);

// True on Android and iOS builds; an override (the app's --platform) wins, so tests and headless
// runs can take either path.
bool isMobilePlatform();
enum class PlatformOverride { None, Mobile, Desktop };
void setPlatformOverride(PlatformOverride o);

// The file a screen capture named `name` is written to: in the working folder on desktop, in the
// preference folder on Android. The name may hold only letters, digits, '-', '_' and '.', must not
// start with '.' and is at most 200 characters; anything else is refused with a log line.
std::optional<std::string> captureFilePath(std::string_view name);

}  // namespace rd
