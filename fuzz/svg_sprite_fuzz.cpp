// libFuzzer target for SVG sprites: any text gives a sprite or the placeholder, never a huge
// allocation.
#include <cstdint>
#include <string>

#include "platform/render/sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto sprite = rd::Sprite::fromSvg(std::string(reinterpret_cast<const char*>(data), size), "fuzz.svg");
  if (!sprite) __builtin_trap();
  return 0;
}
