// The game's sounds, and the two objects that give the player feedback to hear and to feel.
#pragma once

#include "foundation/audio_manager.h"
#include "integration/vibrate_manager.h"

namespace pellow::templates {

/// Every effect below "BuildIn/SE". Each is synthesised when it is first loaded.
void RegisterSounds();

QXAudioManager& AddAudioManager(Object& scene);
QXVibrateManager& AddVibrateManager(Object& scene);

}  // namespace pellow::templates
