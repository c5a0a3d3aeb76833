// Haptic feedback, while the master data and the player's switch allow it. The first scene makes
// the manager, and it stays until the process ends.
#pragma once

#include <map>
#include <memory>

#include "foundation/singleton.h"
#include "integration/vibrator.h"

namespace pellow {

enum class HapticTimingType {
  OnPieceContainerClear,
  OnPickPiece,
  OnPutPiece,
  OnStageClear,
  OnUseRevert,
  OnUseAddContainer,
};

class QXVibrateManager : public QXSingletonBehaviour<QXVibrateManager> {
 public:
  /// Reads each moment's kind anew. Throws std::invalid_argument for one that is no VibrateType.
  void Setup();
  bool CheckEnableVibrate() const;

  void PlayHaptic(HapticTimingType hapticTimingType);
  void PlayVibrate(VibrateType type);

  IVibrate& Vibrator();

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<IVibrate> _Vibrator;
  bool _enableVibRate = false;
  std::map<HapticTimingType, VibrateType> _hapticTypeCache;
};

}  // namespace pellow
