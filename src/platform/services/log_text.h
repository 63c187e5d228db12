#pragma once
// Untrusted text made safe for one log line.
#include <string>
#include <string_view>

namespace rd {

// At most `maxChars` of `text`, with bytes outside printable ASCII written as \xNN and "..." when cut.
std::string printableForLog(std::string_view text, std::size_t maxChars = 200);

}  // namespace rd
