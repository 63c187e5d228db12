#pragma once
// Registers the widget components with the type registry.
namespace rd {
class Registry;
void registerUiTypes(Registry& registry);
}  // namespace rd
