/*
 * Prices a shop code by using it as an index into a fixed table, one table for each shop.
 */
#include "sandbox/shop/prices.h"

#include <array>

namespace rd::prices {
namespace {

constexpr std::array kItems{500,  700,  600,  600,  800,  800,  1300, 1300, 2000, 2000, 2000,
                            2500, 3000, 3000, 3000, 5000, 2000, 3000, 5000, 5000, 1000};
// A 0 is still a price: code 16 gives an optional holding 0, so the purchase goes ahead.
constexpr std::array kCharactors{1000, 500,  500,  500,  500,  500,  500, 500, 500, 500, 500,
                                 2500, 3000, 3000, 3000, 5000, 0,    500, 800, 800, 1000};

template <size_t N>
std::optional<int> lookUp(const std::array<int, N>& table, int code) {
  // The range is tested while code is still signed. Each table has 21 entries, so 20 has a price
  // while -1 and 21 have none.
  if (code < 0 || code >= static_cast<int>(N)) return std::nullopt;
  return table[static_cast<size_t>(code)];
}

}  // namespace

std::optional<int> item(int code) { return lookUp(kItems, code); }
std::optional<int> charactor(int code) { return lookUp(kCharactors, code); }

}  // namespace rd::prices
