/*
 * Casts a ray from the main camera when the primary button is released, and touches the object it
 * hits.
 */
#include "puzzle/presenter/in_game_input_manager.h"

#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "foundation/popup_manager.h"

namespace pellow::Rozev::SortPuzzle {

const std::shared_ptr<IInputStrategy> InGameInputManager::InputStrategy =
    std::make_shared<InputBlockedByUIStrategy>();

void InGameInputManager::OnStart() { QXInput::InjectInputStrategy(InputStrategy); }

void InGameInputManager::OnFrame() {
  // A release under an open popup is dropped, not kept for later.
  if (QXInput::GetMouseButtonUp(0) && QXPopupManager::I()->PopupCount() <= 0) {
    CheckPuzzleTargetTouch(QXInput::mousePosition());
  }
}

void InGameInputManager::CheckPuzzleTargetTouch(Vec2 touchPos) {
  const auto hit = Raycast(Camera::Main()->ScreenPointToRay(touchPos));
  if (!hit) return;
  // Only this one hit is examined, so an object without a touch target swallows the touch.
  if (auto* target = hit->object->Find<ITouchTarget>()) target->OnTouch();
}

}  // namespace pellow::Rozev::SortPuzzle
