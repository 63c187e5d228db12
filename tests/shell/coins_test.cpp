// Coin arithmetic: rewards stop at the int limit and payments stop at zero.
#include <gtest/gtest.h>

#include <climits>

#include "platform/services/settings_store.h"
#include "shell/coins.h"
#include "shell/keys.h"

namespace rd::test {
namespace {

TEST(CoinsTest, SumsSaturateBetweenZeroAndTheIntLimit) {
  struct Case {
    int balance;
    long long amount;
    int expected;
  };
  const Case cases[] = {
      {500, 200, 700},
      {INT_MAX - 100, 200, INT_MAX},       // a reward near the limit
      {INT_MAX, INT_MAX, INT_MAX},
      {500, -500, 0},
      {500, -20000, 0},                    // a price above the balance
      {0, -static_cast<long long>(INT_MIN), INT_MAX},  // paying a negative price is a reward
      {-50, 200, 200},                     // a hand-edited negative balance counts as 0
      {-50, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(coins::saturatedSum(c.balance, c.amount), c.expected) << c.balance << " + " << c.amount;
}

TEST(CoinsTest, AddReReadsTheStoreAndWritesTheSaturatedBalance) {
  openSettings("");
  keys::kCoins.write(INT_MAX - 1);
  EXPECT_EQ(coins::add(150), INT_MAX);
  EXPECT_EQ(keys::kCoins.read(), INT_MAX);
  keys::kCoins.write(30);  // another screen paid in the meantime
  EXPECT_EQ(coins::add(-500), 0);
  EXPECT_EQ(keys::kCoins.read(), 0);
}

}  // namespace
}  // namespace rd::test
