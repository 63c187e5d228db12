#pragma once
namespace rd {
// Registers every component and behaviour type of the game, once.
void registerAllTypes();
}  // namespace rd
