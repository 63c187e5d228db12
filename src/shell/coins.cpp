/*
 * Reads, adjusts and writes back the coin balance with saturating arithmetic.
 */
#include "shell/coins.h"

#include <algorithm>
#include <climits>

#include "shell/keys.h"

namespace rd::coins {

int saturatedSum(int balance, long long amount) {
  // Widened before adding, so INT_MAX plus 150 is clamped instead of overflowing; 100 minus 150
  // ends at 0.
  const long long sum = static_cast<long long>(std::max(balance, 0)) + amount;
  return static_cast<int>(std::clamp(sum, 0LL, static_cast<long long>(INT_MAX)));
}

int add(long long amount) {
  const int balance = saturatedSum(keys::kCoins.read(), amount);
  keys::kCoins.write(balance);
  return balance;
}

}  // namespace rd::coins
