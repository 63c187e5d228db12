#pragma once
// Registers the sound components with the type registry.
namespace rd {
class Registry;
void registerAudioTypes(Registry& registry);
}  // namespace rd
