/*
 * Changes the stored coin balance by a signed amount, kept within 0 and INT_MAX.
 */
#include "rescue/coins.h"

#include <algorithm>
#include <climits>

#include "shell/keys.h"

namespace rd::rescue {

int addCoins(int delta) {
  // Added in 64 bits, since INT_MAX + 5 would overflow an int before the clamp; 30 - 50 ends at 0.
  const long long sum = static_cast<long long>(keys::kCoins.read()) + delta;
  const int balance = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
  keys::kCoins.write(balance);
  return balance;
}

}  // namespace rd::rescue
