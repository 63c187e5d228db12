/*
 * Adds SoundSource to the registry under the name "SoundSource".
 */
#include "platform/audio/register.h"

#include "platform/audio/sound_source.h"

namespace rd {

void registerAudioTypes(Registry& registry) { registry.add<SoundSource>("SoundSource"); }

}  // namespace rd
