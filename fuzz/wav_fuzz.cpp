// libFuzzer target for the sound files' reader.
#include <cstdint>
#include <span>
#include <string>

#include "platform/audio/wav.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  (void)rd::parseWav(std::span<const std::uint8_t>(data, size), error);
  return 0;
}
