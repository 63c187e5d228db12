#pragma once
// Registers the rendering components with the type registry.
namespace rd {
class Registry;
void registerRenderTypes(Registry& registry);
}  // namespace rd
