#pragma once
// The coin balance's arithmetic: every reward and every price goes through here, so the balance
// never wraps past the int limit and never drops below zero.
namespace rd::coins {

// `balance` plus `amount` (negative to pay), held within 0 .. INT_MAX. A negative balance (a
// hand-edited store) counts as 0.
int saturatedSum(int balance, long long amount);

// Re-reads "Coins" from the store, adds `amount` (negative to pay) saturated, writes it back and
// returns the new balance. Does not save the store to disk.
int add(long long amount);

}  // namespace rd::coins
