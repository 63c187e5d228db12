// libFuzzer target for downloaded pictures (PNG and JPEG through the game's own decode path): it
// must end in bounded time with a picture or the placeholder.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  rd::Picture p = rd::decodePicture(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (p.rgba.size() != static_cast<std::size_t>(p.width) * p.height * 4) __builtin_trap();
  return 0;
}
