#pragma once
// Registers the physics components with the type registry.
namespace rd {
class Registry;
void registerPhysicsTypes(Registry& registry);
}  // namespace rd
