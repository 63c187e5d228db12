// libFuzzer target for the cross-promotion file.
#include <cstdint>
#include <string_view>

#include "platform/services/promo_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)rd::parsePromoFile(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
