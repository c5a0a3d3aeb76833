// The game's only way to the pointer and the keys: a facade over one exchangeable strategy, so
// that the board can ignore presses on buttons and a recording can stand in for the player.
#pragma once

#include <memory>

#include "engine/input/events.h"
#include "foundation/prelude.h"

namespace pellow {
namespace Shared::QXInput {

/// Button 0 is the left mouse button or a finger.
class IInputStrategy {
 public:
  virtual ~IInputStrategy() = default;

  /// In screen pixels; z is 0.
  virtual Vec3 mousePosition() const = 0;
  virtual bool GetMouseButton(int button) const = 0;
  virtual bool GetMouseButtonDown(int button) const = 0;
  virtual bool GetMouseButtonUp(int button) const = 0;
  virtual bool GetKey(KeyCode key) const = 0;
  virtual bool GetKeyDown(KeyCode key) const = 0;
  virtual bool GetKeyUp(KeyCode key) const = 0;
};

/// Answers from the engine.
class DefaultInputStrategy : public IInputStrategy {
 public:
  Vec3 mousePosition() const override;
  bool GetMouseButton(int button) const override;
  bool GetMouseButtonDown(int button) const override;
  bool GetMouseButtonUp(int button) const override;
  bool GetKey(KeyCode key) const override;
  bool GetKeyDown(KeyCode key) const override;
  bool GetKeyUp(KeyCode key) const override;
};

/// Counts only primary presses that reached UIBase, whichever button is asked for.
class InputBlockedByUIStrategy : public DefaultInputStrategy {
 public:
  bool GetMouseButton(int button) const override;
  bool GetMouseButtonDown(int button) const override;
  bool GetMouseButtonUp(int button) const override;
};

/// Process-wide. It shares the active strategy with whoever injected it.
class QXInput {
 public:
  static Vec3 mousePosition() { return _inputStrategy->mousePosition(); }
  static bool GetMouseButton(int button) { return _inputStrategy->GetMouseButton(button); }
  static bool GetMouseButtonDown(int button) { return _inputStrategy->GetMouseButtonDown(button); }
  static bool GetMouseButtonUp(int button) { return _inputStrategy->GetMouseButtonUp(button); }
  static bool GetKey(KeyCode key) { return _inputStrategy->GetKey(key); }
  static bool GetKeyDown(KeyCode key) { return _inputStrategy->GetKeyDown(key); }
  static bool GetKeyUp(KeyCode key) { return _inputStrategy->GetKeyUp(key); }

  static void InjectInputStrategy(std::shared_ptr<IInputStrategy> inputStrategy) {
    _inputStrategy = std::move(inputStrategy);
  }

 private:
  static std::shared_ptr<IInputStrategy> _inputStrategy;
};

}  // namespace Shared::QXInput

using Shared::QXInput::DefaultInputStrategy;
using Shared::QXInput::IInputStrategy;
using Shared::QXInput::InputBlockedByUIStrategy;
using Shared::QXInput::QXInput;

}  // namespace pellow
