#pragma once
// The price lists of the sandbox's two shops, by the code its buttons pass. A code with no price
// sells nothing.
#include <optional>

namespace rd::prices {

// Coins for BuyItems entry `code` of the manager.
std::optional<int> item(int code);
// Coins for EpicCharactor entry `code` of the manager; 16 is free.
std::optional<int> charactor(int code);

}  // namespace rd::prices
