// The touch recorder: Q starts and stops a recording, and P its replay. It belongs to the developer
// tools' object, so a recording outlasts a reload of its stage.
#pragma once

#include <memory>

#include "debug/recorder/recorder_strategies.h"
#include "engine/core/component.h"

namespace pellow {

struct UserMouseRecorderConfigData {
  static constexpr float kMinSpeed = 0.1f;

  std::shared_ptr<TextAsset> RecordsData;
  /// The time scale while it records, and while it replays.
  float MouseRecordingSpeed = 1;
  float MouseSimulateSpeed = 1;
};

class UserMouseRecorder : public Component {
 public:
  void StartRecording();
  void StopRecording();
  void StartSimulating();
  void StopSimulating();

  /// Wired by the template. Without it the recorder switches itself off.
  std::shared_ptr<UserMouseRecorderConfigData> _config;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  void TakeOverInput(float speed);

  std::shared_ptr<Shared::QXInput::MouseRecorderInputStrategy> _mouseRecorder;
};

}  // namespace pellow
