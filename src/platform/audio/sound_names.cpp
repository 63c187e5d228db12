/*
 * Looks a sound name up in a fixed table and plays the matching WAV once, at the given volume,
 * through the current system's pool.
 */
#include "platform/audio/sound_names.h"

#include <set>
#include <string>

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace rd {
namespace {

struct NamedSound {
  std::string_view name;
  std::string_view path;
};

constexpr NamedSound kNamedSounds[] = {
    {"Sounds/click", "sounds/click.wav"},
    {"Sounds/swooshing", "sounds/swoosh.wav"},
    {"Sounds/icecrack", "sounds/ice_crack.wav"},
};

}  // namespace

std::optional<AssetPath> soundByName(std::string_view name) {
  for (const NamedSound& s : kNamedSounds)
    if (s.name == name) return AssetPath{std::string(s.path)};
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(name)).second) logLine("Sound: no sound is named \"" + std::string(name) + "\"");
  return std::nullopt;
}

void playSoundByName(std::string_view name, float volume) {
  std::optional<AssetPath> path = soundByName(name);
  AudioSystem* audio = AudioSystem::current();
  if (!path || !audio || audio->silent()) return;
  // With no engine or an empty root the table's path is used as it is; a root of "assets" gives
  // "assets/sounds/click.wav".
  const std::string root = Engine::hasCurrent() ? Engine::current().assetsRoot() : std::string();
  auto clip = audio->clip(root.empty() ? path->path : root + "/" + path->path);
  if (!clip || !clip->buffer()) return;
  // Pitch 1, no loop and priority 128 come from the request's defaults. The handle is dropped, so
  // the play cannot be stopped from here; the pool's slot keeps the clip alive.
  audio->pool()->start(PlayRequest{clip, volume});
}

}  // namespace rd
