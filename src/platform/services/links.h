#pragma once
// Opening links in the device's browser or store app. Only http, https and the store's own
// "market://" scheme pass; a link with control characters, blanks, non-ASCII bytes or a leading '-'
// is refused with a log line. Links are handed to SDL_OpenURL, never to a shell.
#include <string>
#include <string_view>
#include <vector>

namespace rd {

// Why `url` may not be opened, or an empty string when it may.
std::string linkRefusal(std::string_view url);

// Opens (or, while recording, records) an allowed link. Returns false when refused or when the
// device could not open it; both are logged.
bool openLink(std::string_view url);

// Headless runs and tests: record (and log) the links instead of opening them.
void setLinkRecording(bool on);
const std::vector<std::string>& recordedLinks();
void clearRecordedLinks();

// Settings-store keys of this app's own store page, read at every call:
inline constexpr std::string_view kStoreDetailsPrefixKey = "StoreDetailsPrefix";  // string
inline constexpr std::string_view kAppIdKey = "AppId";                            // string
inline constexpr std::string_view kDefaultStoreDetailsPrefix = "market://details?id=";
inline constexpr std::string_view kDefaultAppId = "com.studio.ragdoll";

// The store's app-details link of this app: the prefix followed by the app identifier.
std::string storeLinkForApp();

}  // namespace rd
