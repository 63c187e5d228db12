// libFuzzer target for headless input scripts: no line may crash the parser, and every error
// message it gives is printable.
#include <cstdint>
#include <string>

#include "platform/core/input_event.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (!rd::parseInputScript(text, "fuzz.txt", error)) {
    for (unsigned char c : error)
      if (c < 0x20 || c >= 0x7f) __builtin_trap();
  }
  return 0;
}
