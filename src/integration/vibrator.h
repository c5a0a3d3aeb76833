// What makes the device shake. The haptics manager owns one.
#pragma once

#include <memory>

#include "foundation/prelude.h"

namespace pellow {

enum class VibrateType { None, Heavy, Medium, Selection };

class IVibrate {
 public:
  virtual ~IVibrate() = default;

  virtual void Initialize() {}
  virtual void PlayVibrate(VibrateType type) = 0;
  virtual void Release() {}
};

/// Every kind is one medium impact.
class AndroidVibrator : public IVibrate {
 public:
  void PlayVibrate(VibrateType type) override;
};

/// For a device with a haptic generator for each kind.
class iOSVibrator : public IVibrate {
 public:
  void PlayVibrate(VibrateType type) override;
};

class EmptyVibrator : public IVibrate {
 public:
  void PlayVibrate(VibrateType /*type*/) override {}
};

namespace VibratorFactory {
/// This platform's vibrator, initialised.
std::unique_ptr<IVibrate> GetVibrator();
}  // namespace VibratorFactory

}  // namespace pellow
