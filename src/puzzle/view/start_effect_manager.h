// Brings the pieces in when a stage starts, and says when they have all landed. Each visit of the
// in-game scene has its own.
#pragma once

#include <memory>
#include <vector>

#include "engine/flow/task.h"
#include "foundation/singleton.h"
#include "puzzle/view/parameter_data.h"

namespace pellow::Rozev::SortPuzzle {

class PieceContainerView;
class StartEffect01_BallSort;

class StartEffectManager : public QXSingletonBehaviour<StartEffectManager> {
 public:
  StartEffectManager();
  ~StartEffectManager() override;

  /// An unknown type is None.
  void Setup(StartEffectType type, const std::vector<Ref<PieceContainerView>>& containers);
  bool IsEffectEnd() const { return _isEffectEnd; }

 private:
  Task<> StartGame(StartEffectType type);

  std::unique_ptr<StartEffect01_BallSort> _startEffect;
  bool _isEffectEnd = false;
};

}  // namespace pellow::Rozev::SortPuzzle
