/*
 * Lets one key toggle a recording of the mouse and another a replay of it, by putting a recorder
 * in place of the game's own input strategy and setting the time scale to match. The configuration
 * carries the data between the two: a finished recording is saved into it, and a replay loads from
 * it. Each key first stops the other activity, so the two do not overlap.
 */
#include "debug/recorder/user_mouse_recorder.h"

#include <algorithm>

#include "foundation/time_util.h"
#include "puzzle/presenter/in_game_input_manager.h"

namespace pellow {
namespace {

void HandInputBack() {
  Clock::SetTimeScale(1);
  QXInput::InjectInputStrategy(InGameInputManager::InputStrategy);
}

std::string RecordPath() {
  return "Assets/ResourcesOutside/Data/UserMouseRecords/UserMouseRecord_" +
         QXTimeUtil::FormatDateTime(Clock::LocalNow(), "yyyyMMddHHmmss") + ".json";
}

}  // namespace

void UserMouseRecorder::OnCreate() {
  if (!_config) return SetEnabled(false);
  _mouseRecorder = std::make_shared<Shared::QXInput::MouseRecorderInputStrategy>();
}

void UserMouseRecorder::OnFrame() {
  if (QXInput::GetKeyDown(KeyCode::Q)) {
    // StopSimulating runs first, so its hand-back cannot undo the input and time scale that
    // StartRecording sets.
    if (_mouseRecorder->IsSimulating) StopSimulating();
    _mouseRecorder->IsRecording ? StopRecording() : StartRecording();
  }
  if (QXInput::GetKeyDown(KeyCode::P)) {
    if (_mouseRecorder->IsRecording) StopRecording();
    _mouseRecorder->IsSimulating ? StopSimulating() : StartSimulating();
  }
}

void UserMouseRecorder::OnDestroy() {
  Clock::SetTimeScale(1);
  if (!_mouseRecorder) return;
  if (_mouseRecorder->IsRecording || _mouseRecorder->IsSimulating) HandInputBack();
  _mouseRecorder->Dispose();
}

void UserMouseRecorder::TakeOverInput(float speed) {
  // A configured speed of 0 becomes 0.1, so game time keeps moving.
  Clock::SetTimeScale(std::max(speed, UserMouseRecorderConfigData::kMinSpeed));
  QXInput::InjectInputStrategy(_mouseRecorder);
}

void UserMouseRecorder::StartRecording() {
  _mouseRecorder->StartRecording();
  TakeOverInput(_config->MouseRecordingSpeed);
}

void UserMouseRecorder::StopRecording() {
  _mouseRecorder->StopRecording();
  HandInputBack();
  _config->RecordsData = _mouseRecorder->Save(RecordPath());
}

void UserMouseRecorder::StartSimulating() {
  _mouseRecorder->Load(_config->RecordsData);
  _mouseRecorder->StartSimulation(1);
  TakeOverInput(_config->MouseSimulateSpeed);
}

void UserMouseRecorder::StopSimulating() {
  _mouseRecorder->StopSimulation();
  HandInputBack();
}

}  // namespace pellow
