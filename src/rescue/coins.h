#pragma once
// Coin changes of the rescue levels: the balance is re-read just before it is written, and a
// change never takes it below 0 or past the largest int.
namespace rd::rescue {

// Adds `delta` (negative to spend) to the stored "Coins" and returns the new balance.
int addCoins(int delta);

}  // namespace rd::rescue
