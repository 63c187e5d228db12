// libFuzzer target for contraption slot files: whatever the bytes, reading gives a contraption
// within bounds or a refusal, never a crash.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "sandbox/contraption/contraption.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
  if (document.is_discarded()) return 0;
  std::string error;
  if (auto contraption = rd::contraptionFromJson(document, error)) (void)rd::toJson(*contraption).dump();
  return 0;
}
