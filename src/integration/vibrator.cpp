/*
 * Translates a VibrateType into an effect of the platform's haptics.
 */
#include "integration/vibrator.h"

#include "platform/clients.h"

namespace pellow {
namespace {

using enum platform::Haptics::Effect;

platform::Haptics& Haptics() { return platform::Clients::Current().haptics; }

}  // namespace

void AndroidVibrator::PlayVibrate(VibrateType /*type*/) { Haptics().Play(MediumImpact); }

void iOSVibrator::PlayVibrate(VibrateType type) {
  if (type == VibrateType::Medium) return Haptics().Play(MediumImpact);
  // Whatever is neither Medium nor Heavy plays Selection, None included; QXVibrateManager filters
  // None out beforehand.
  Haptics().Play(type == VibrateType::Heavy ? HeavyImpact : Selection);
}

std::unique_ptr<IVibrate> VibratorFactory::GetVibrator() {
  auto vibrator = std::make_unique<AndroidVibrator>();
  // Initialised here, so that the caller can play at once.
  vibrator->Initialize();
  return vibrator;
}

}  // namespace pellow
