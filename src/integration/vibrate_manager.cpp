/*
 * Maps moments of play to kinds of vibration and plays them when allowed. Setup() fills the map
 * from the parameters, PlayHaptic() looks a moment up, and PlayVibrate() applies the player's
 * switch before it reaches the device.
 */
#include "integration/vibrate_manager.h"

#include <utility>

#include "foundation/const.h"
#include "services/parameter_service.h"
#include "services/player_service.h"

namespace pellow {
namespace {

// Needs a row for each HapticTimingType: PlayHaptic() reads with at(), which throws for a moment
// that is not here.
constexpr std::pair<HapticTimingType, const char*> kParameters[] = {
    {HapticTimingType::OnPieceContainerClear, Const::VibrateTypeOnPieceContainerClear},
    {HapticTimingType::OnPickPiece, Const::VibrateTypeOnPickPiece},
    {HapticTimingType::OnPutPiece, Const::VibrateTypeOnPutPiece},
    {HapticTimingType::OnStageClear, Const::VibrateTypeOnStageClear},
    {HapticTimingType::OnUseRevert, Const::VibrateTypeOnUseRevert},
    {HapticTimingType::OnUseAddContainer, Const::VibrateTypeOnUseAddContainer},
};

}  // namespace

void QXVibrateManager::Setup() {
  _hapticTypeCache.clear();
  // Off while the table is rebuilt, so that haptics stay silent if GetEnum() throws halfway.
  _enableVibRate = false;
  if (!CheckEnableVibrate()) return;

  for (const auto& [moment, key] : kParameters) {
    _hapticTypeCache[moment] = ParameterService::I()->GetEnum<VibrateType>(key);
  }
  _enableVibRate = true;  // Last, so that a table that is not whole is never read.
}

bool QXVibrateManager::CheckEnableVibrate() const {
  // 0 is no platform, and 1 only the other one.
  const float platforms = ParameterService::I()->GetParam(Const::VibrateEnableOSType);
  return platforms != 0 && platforms != 1;
}

void QXVibrateManager::PlayHaptic(HapticTimingType hapticTimingType) {
  if (_enableVibRate) PlayVibrate(_hapticTypeCache.at(hapticTimingType));
}

void QXVibrateManager::PlayVibrate(VibrateType type) {
  // Checks the flag again because callers can come here without PlayHaptic().
  if (type == VibrateType::None || !_enableVibRate || !PlayerService::I()->Vibe()) return;
  Vibrator().PlayVibrate(type);
}

IVibrate& QXVibrateManager::Vibrator() {
  // Made on first use.
  if (!_Vibrator) _Vibrator = VibratorFactory::GetVibrator();
  return *_Vibrator;
}

void QXVibrateManager::OnDestroy() {
  // Empties the field first; the vibrator is released, then destroyed at the end of the statement.
  if (_Vibrator) std::exchange(_Vibrator, nullptr)->Release();
}

}  // namespace pellow
