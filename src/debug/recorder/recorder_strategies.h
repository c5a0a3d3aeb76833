// Input strategies that record the primary pointer frame by frame, and play it back as if it were
// live. While they replay nothing, they answer from the engine. The touch recorder owns them.
//
// A replay steps in the late phase of a frame, and the game reads the outcome in the next one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scenes.h"
#include "engine/flow/timers.h"
#include "engine/io/text_asset.h"
#include "foundation/input.h"

namespace pellow::Shared::QXInput {

// Times are seconds of game time; once a recording has stopped, they count from its first record.

struct MouseClickRecord {
  float Time = 0;
  bool IsLeftDown = false;
};

struct MouseMoveRecord {
  float Time = 0;
  Vec2 Viewport{0};
};

struct MouseRecords {
  std::vector<MouseClickRecord> ClickRecords;
  std::vector<MouseMoveRecord> MoveRecords;
};

/// One track of records and its replay clock. A scene's unloading stops whatever it is doing.
template <class Record>
class RecorderInputStrategy : public DefaultInputStrategy {
 public:
  void StartRecording() {
    _records.clear();
    IsRecording = true;
    _recordingStream.Reset();
    EveryFrame().Subscribe(_recordingStream, [this] {
      _records.push_back(Capture(static_cast<float>(Clock::Time())));
    });
    Scenes::OnUnloaded().Subscribe(_recordingStream, [this] { StopRecording(); });
  }

  void StopRecording() {
    IsRecording = false;
    _recordingStream.Reset();
    const float start = _records.empty() ? 0 : _records.front().Time;
    for (Record& record : _records) record.Time -= start;
  }

  void StartSimulation(float speed) {
    IsSimulating = true;
    _simulateTime = 0;
    _simulateSpeed = speed;
    _simulateRecordIndex = 0;
    _simulatingStream.Reset();
    EveryLateFrame().Subscribe(_simulatingStream, [this] {
      _simulateTime += Clock::Delta() * _simulateSpeed;
      Replay();
    });
    Scenes::OnUnloaded().Subscribe(_simulatingStream, [this] { StopSimulation(); });
  }

  void StopSimulation() {
    IsSimulating = false;
    _simulatingStream.Reset();
  }

  void Dispose() {
    StopRecording();
    StopSimulation();
  }

  const std::vector<Record>& GetRecords() const { return _records; }
  void SetRecords(std::vector<Record> records) { _records = std::move(records); }

  bool IsRecording = false;
  bool IsSimulating = false;

 protected:
  virtual Record Capture(float time) const = 0;
  /// Catches up with the replay clock.
  virtual void Replay() = 0;

  bool IsDue(size_t index) const {
    return index < _records.size() && Clock::HasReached(_simulateTime, _records[index].Time);
  }

  std::vector<Record> _records;
  float _simulateTime = 0;
  size_t _simulateRecordIndex = 0;

 private:
  float _simulateSpeed = 1;
  Scope _recordingStream, _simulatingStream;
};

/// A release is replayed with the last record of its press, while the pointer is still in place.
class MouseClickRecorderInputStrategy : public RecorderInputStrategy<MouseClickRecord> {
 public:
  /// During a replay, these throw for any button but 0.
  bool GetMouseButton(int button) const override;
  bool GetMouseButtonDown(int button) const override;
  bool GetMouseButtonUp(int button) const override;

 private:
  MouseClickRecord Capture(float time) const override { return {time, GetMouseButton(0)}; }
  void Replay() override;
  bool IsReplayed(int button) const;

  bool _isCurrentFrameMouseDown = false;
  bool _isCurrentFrameMouseUp = false;
  bool _isCurrentFrameMouse = false;
};

/// Positions are kept as fractions of the screen, and replayed along the lines between them.
class MouseMoveRecorderInputStrategy : public RecorderInputStrategy<MouseMoveRecord> {
 public:
  Vec3 mousePosition() const override { return GetMousePosition(); }
  Vec3 GetMousePosition() const;

  static Vec2 MousePositionToViewportPosition(Vec3 mousePosition);
  static Vec3 ViewportPositionToMousePosition(Vec2 viewportPosition);

 private:
  MouseMoveRecord Capture(float time) const override;
  void Replay() override;

  Vec3 _currentMousePosition{0};
};

/// Both tracks together.
class MouseRecorderInputStrategy : public DefaultInputStrategy {
 public:
  Vec3 mousePosition() const override { return _moveRecorderStrategy.mousePosition(); }
  bool GetMouseButton(int button) const override;
  bool GetMouseButtonDown(int button) const override;
  bool GetMouseButtonUp(int button) const override;

  void StartRecording();
  void StopRecording();
  void StartSimulation(float speed);
  void StopSimulation();
  void Dispose();

  // Recordings live in memory only: these store and read nothing.
  std::shared_ptr<TextAsset> Save(const std::string& /*filePath*/) const { return nullptr; }
  void Load(const std::string& /*filePath*/) {}
  void Load(const std::shared_ptr<TextAsset>& /*textAsset*/) {}

  /// What was last asked for, even if a scene's unloading has since stopped the tracks.
  bool IsRecording = false;
  bool IsSimulating = false;

 private:
  MouseClickRecorderInputStrategy _clickRecorderStrategy;
  MouseMoveRecorderInputStrategy _moveRecorderStrategy;
};

}  // namespace pellow::Shared::QXInput
