// The game's sounds, and the two objects that give the player feedback to hear and to feel.
#pragma once

#include "foundation/audio_manager.h"
#include "integration/vibrate_manager.h"

namespace pellow::templates {

/// The audio manager, and every effect below "BuildIn/SE", each synthesised when first loaded.
void RegisterSounds();

QXAudioManager& AddAudioManager(Object& scene);
QXVibrateManager& AddVibrateManager(Object& scene);

}  // namespace pellow::templates
