#pragma once
// Sounds named by resource path ("Sounds/click"), as scene logic names them, mapped to the game's
// WAV files. Such a sound plays once on its own pooled voice, so it is heard to its end even when
// the object that asked for it goes in the same frame (a tapped block of ice).
#include <optional>
#include <string_view>

#include "platform/core/codec.h"

namespace rd {

// The WAV below assets/ that `name` stands for; nothing, and one log line the first time a name is
// asked for, when the table does not know it.
std::optional<AssetPath> soundByName(std::string_view name);

// Plays the sound `name` once through the current audio system (a no-op when silent or unknown).
void playSoundByName(std::string_view name, float volume = 1);

}  // namespace rd
