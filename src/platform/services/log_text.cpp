/*
 * Escapes byte by byte, so a newline becomes \x0a and the entry stays on one line; the limit
 * counts input bytes, and each may grow to four characters.
 */
#include "platform/services/log_text.h"

#include <cstdio>

namespace rd {

std::string printableForLog(std::string_view text, std::size_t maxChars) {
  std::string out;
  for (unsigned char c : text.substr(0, maxChars)) {
    if (c >= 0x20 && c < 0x7f) {
      out.push_back(static_cast<char>(c));
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
  }
  if (text.size() > maxChars) out += "...";
  return out;
}

}  // namespace rd
