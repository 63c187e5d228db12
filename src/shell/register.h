#pragma once
namespace rd {
class Registry;
// The app shell's behaviours: menus, scene relays, the carrier and the ads facade.
void registerShellTypes(Registry& registry);
}  // namespace rd
