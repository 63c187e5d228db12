/*
 * Checks a link as text, then records it or hands it to SDL, depending on a process-wide flag. The
 * checks run before the flag is looked at, so a recorded link has passed the same rules as an
 * opened one. The store link is only assembled from settings here and is checked once it is given
 * to openLink().
 */
#include "platform/services/links.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/services/log_text.h"
#include "platform/services/settings_store.h"

namespace rd {
namespace {

constexpr std::size_t kMaxLinkLength = 4096;
constexpr std::string_view kAllowedSchemes[] = {"http://", "https://", "market://"};

struct LinkState {
  bool recording = false;
  std::vector<std::string> recorded;
};
LinkState& state() {
  static LinkState s;
  return s;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

std::string linkRefusal(std::string_view url) {
  if (url.empty()) return "empty link";
  if (url.size() > kMaxLinkLength) return "link longer than " + std::to_string(kMaxLinkLength);
  if (url.front() == '-') return "link starts with '-'";
  // Read as unsigned: with a signed char, bytes from 0x80 up would be negative and be reported as
  // control characters.
  for (unsigned char c : url) {
    if (c < 0x20 || c == 0x7f) return "control character in link";
    if (c == ' ') return "blank in link";
    if (c >= 0x80) return "non-ASCII byte in link";
  }
  for (std::string_view scheme : kAllowedSchemes) {
    if (!startsWithNoCase(url, scheme)) continue;
    if (url.size() == scheme.size()) return "nothing after " + std::string(scheme);
    return {};
  }
  return "scheme is not http, https or market";
}

bool openLink(std::string_view url) {
  if (std::string why = linkRefusal(url); !why.empty()) {
    logLine("Link refused (" + why + "): " + printableForLog(url));
    return false;
  }
  auto& s = state();
  if (s.recording) {
    s.recorded.emplace_back(url);
    // The link can be logged as it is, because the checks have already ruled out control and
    // non-ASCII bytes.
    logLine("Link recorded, not opened: " + std::string(url));
    return true;
  }
  // SDL needs a terminated string, which a string_view does not promise, hence the copy.
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    logLine("Could not open link " + printableForLog(url) + ": " + SDL_GetError());
    return false;
  }
  return true;
}

// Switching recording off keeps the links gathered so far; clearRecordedLinks() empties the list.
void setLinkRecording(bool on) { state().recording = on; }
const std::vector<std::string>& recordedLinks() { return state().recorded; }
void clearRecordedLinks() { state().recorded.clear(); }

std::string storeLinkForApp() {
  const auto& store = settings();
  return store.getString(kStoreDetailsPrefixKey, kDefaultStoreDetailsPrefix) +
         store.getString(kAppIdKey, kDefaultAppId);
}

}  // namespace rd
