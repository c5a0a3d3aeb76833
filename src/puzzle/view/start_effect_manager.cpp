/*
 * Starts the entrance effect that the stage's type asks for and sets _isEffectEnd once it is over,
 * or immediately for a type without one.
 */
#include "puzzle/view/start_effect_manager.h"

#include "engine/flow/routine.h"
#include "puzzle/view/start_effect.h"

namespace pellow::Rozev::SortPuzzle {

StartEffectManager::StartEffectManager() = default;

// Defined where StartEffect01_BallSort is a complete type, which deleting it through a unique_ptr
// requires.
StartEffectManager::~StartEffectManager() = default;

void StartEffectManager::Setup(StartEffectType type,
                               const std::vector<Ref<PieceContainerView>>& containers) {
  if (type != StartEffectType::BallSort && type != StartEffectType::StartContainerTop) {
    _isEffectEnd = true;
    return;
  }
  _startEffect = std::make_unique<StartEffect01_BallSort>();
  // Runs before the routine starts, so the pieces have left their slots by then.
  _startEffect->Setup(containers, type);
  StartRoutine(this, StartGame(type));
}

Task<> StartEffectManager::StartGame(StartEffectType type) {
  Task<> effect = type == StartEffectType::BallSort ? _startEffect->Play()
                                                    : _startEffect->PlayContainerWayPoint();
  co_await std::move(effect);
  _isEffectEnd = true;
}

}  // namespace pellow::Rozev::SortPuzzle
