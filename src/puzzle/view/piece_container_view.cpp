/*
 * Places pieces on one bolt, keeps the ordered list of those in it or arriving, and derives the
 * finished state and the tutorial focus from that list. Setup() ties it to a model; touches are
 * passed on and IsCleared() can be true only after that. The body is one of two sets, chosen by
 * the skin's root container type, and is dressed again whenever the skin or the length changes. A
 * third, transparent set serves as the preview of an added container.
 */
#include "puzzle/view/piece_container_view.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/particle_system.h"
#include "foundation/audio_manager.h"
#include "foundation/const.h"
#include "integration/vibrate_manager.h"
#include "puzzle/view/nut_parameter.h"
#include "puzzle/view/piece_container_set.h"
#include "puzzle/view/piece_view.h"
#include "services/parameter_service.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

/// The spin level between the waypoint and the slots.
constexpr float kThreadLevels = 3;

}  // namespace

void PieceContainerView::Setup(PieceContainerModel* pieceContainerModel, NutMoveType nutMoveType) {
  _model = pieceContainerModel;
  // The style is stored before the pieces are seated, so a pose asked for during SeatPieceViews()
  // already has the right spin level.
  _nutMoveType = nutMoveType;
  _model->SeatPieceViews();

  const ParameterService& parameters = *ParameterService::I();
  const Vec3 offset{parameters.GetParam(Const::SelectingPiecePositionOffsetX),
                    parameters.GetParam(Const::SelectingPiecePositionOffsetY),
                    parameters.GetParam(Const::SelectingPiecePositionOffsetZ)};
  // The offset is added to the point's present position, not to its authored one, so a second
  // Setup() would move it again.
  _pieceSelectedPoint->SetLocalPosition(_pieceSelectedPoint->LocalPosition() + offset);
  _clearEffectsContainer->SetActive(false);
  _touchEnabled = true;
}

PiecePose PieceContainerView::GetPiecePutPositionAndRotation(int index) const {
  // With four slots in a style other than Screw, slot 0 gets level 3 + 4 = 7 and slot 3 gets 3 + 1
  // = 4, so a piece spins longer the deeper it goes. In the Screw style every slot is at level 3.
  // An index outside the slots throws.
  const int depth = _nutMoveType == NutMoveType::Screw ? 0 : SlotCount() - index;
  return {_piecePutPositions.at(index)->Position(), PieceRotation(), kThreadLevels + depth};
}

PiecePose PieceContainerView::GetLastPiecePutPositionAndRotation() const {
  return GetPiecePutPositionAndRotation(SlotCount() - 1);
}

PiecePose PieceContainerView::GetWayPointPositionPieceRotation() const {
  // Level 0 means fully unscrewed: a piece starts to thread on from here.
  return {PieceMoveWaypoint(), PieceRotation(), 0};
}

Quat PieceContainerView::PieceRotation() const {
  return GetObject().Rotation() * Euler(_pieceRotationOffset);
}

Vec3 PieceContainerView::BoltContainerBasePos() const {
  return _nutsContainerSet->GetObject().Position();
}

Vec3 PieceContainerView::ButtonPosition() const {
  return _transparentContainerSet->GetAddContainerButtonPosition();
}

void PieceContainerView::AddPiece(PieceView* pieceView) {
  _containPieces.emplace_back(pieceView);
  // Pieces can be added in another order than they will sit in, so each arrival sorts the whole
  // list again.
  SortContainPieces();
}

void PieceContainerView::RemovePiece(const PieceView* pieceView) {
  const int index = IndexOf(pieceView);
  if (index >= 0) _containPieces.erase(_containPieces.begin() + index);
}

int PieceContainerView::IndexOf(const PieceView* pieceView) const {
  const auto place = std::ranges::find(_containPieces, pieceView, &Ref<PieceView>::Get);
  return place == _containPieces.end() ? -1 : static_cast<int>(place - _containPieces.begin());
}

// The model's pieces come first, in its order; then the others, the farthest from the tip first.
void PieceContainerView::SortContainPieces() {
  const int modelCount = _model ? _model->Count() : 0;
  // Keys compare by rank first, then by distance. If the model holds two pieces, their views get
  // ranks 0 and 1 and any other view gets rank 2; among those, the negated distance puts the
  // farthest from the tip lowest. The -1 is a mere filler, as ranks within the model are unique.
  std::ranges::stable_sort(_containPieces, {}, [&](const Ref<PieceView>& view) {
    for (int i = 0; i < modelCount; ++i) {
      if (_model->ContainPieces()[i]->View().Get() == view.Get()) return std::pair(i, -1.f);
    }
    return std::pair(modelCount,
                     -SquaredDistance(view->GetObject().Position(), PieceMoveWaypoint()));
  });
}

void PieceContainerView::SetupContainerSkin(const ContainerSkinMaterials* containerSkinMaterials) {
  // Null keeps the skin that is already on.
  if (!containerSkinMaterials) return;
  _containerSkinMaterials = containerSkinMaterials;
  _rootContainerType = containerSkinMaterials->RootContainerType;
  // The type must be set by now, since both this call and DressBody() depend on it.
  ActivateRootBoltContainer();
  DressBody();
}

void PieceContainerView::ActivateRootBoltContainer() {
  _nutsContainerSet->GetObject().SetActive(_rootContainerType == RootContainerType::Nuts);
  _screwContainerSet->GetObject().SetActive(_rootContainerType == RootContainerType::Screw);
}

void PieceContainerView::DressBody() {
  const NutBoltSetView* boltSet = _nutsContainerSet->BoltSet();
  // Only the Nuts body is dressed, and only if it has the parts to take a skin.
  if (_rootContainerType == RootContainerType::Nuts && boltSet) SetContainerSkin(*boltSet);
}

void PieceContainerView::SetContainerSkin(const NutBoltSetView& nutBoltSetView) {
  if (!_containerSkinMaterials) return;
  for (const Object* part : nutBoltSetView.ScrewTransforms) {
    auto* screw = part ? part->Find<ContainerScrewView>() : nullptr;
    if (screw) screw->SetupContainerSkin(*_containerSkinMaterials);
  }
  Dress(nutBoltSetView.BottomTransform, _containerSkinMaterials->BaseMaterial);
}

void PieceContainerView::UpdateBoltScrewParts(int length) {
  switch (_rootContainerType) {
    case RootContainerType::Nuts: _nutsContainerSet->SetLength(length); break;
    case RootContainerType::Screw: _screwContainerSet->SetLength(length); break;
    default: throw std::out_of_range("the container skin has an unknown root container type");
  }
  // A body built anew from its template wears the template's materials, so the skin has to be put
  // on again.
  DressBody();
}

void PieceContainerView::PlayShowEffect(int depth) {
  // Depth counts from the tip, starting at 1: with four slots, depth 1 is slot 3 and depth 4 is
  // slot 0. Depth 0 is out of range and throws.
  _showEffect->GetObject().SetPosition(_piecePutPositions.at(SlotCount() - depth)->Position());
  _showEffect->Play();
}

void PieceContainerView::SetTransparentAddContainer() {
  // Hides both real bodies but leaves the transparent one as it is; DisableTransparentContainer()
  // brings back the body that fits the skin.
  _clearEffectsContainer->SetActive(false);
  _nutsContainerSet->GetObject().SetActive(false);
  _screwContainerSet->GetObject().SetActive(false);
}

void PieceContainerView::EnableTransparentContainer(int clearPieceCount) {
  GetObject().SetActive(true);
  _transparentContainerSet->GetObject().SetActive(true);
  // Bolts of four grow a slot at a time; the longer ones come whole.
  _transparentContainerSet->SetLength(clearPieceCount == 4 ? 1 : clearPieceCount);
}

void PieceContainerView::DisableTransparentContainer() {
  _transparentContainerSet->GetObject().SetActive(false);
  ActivateRootBoltContainer();
}

void PieceContainerView::UpdateSeparatorsVisibility(bool /*expandLeft*/, bool /*expandRight*/,
                                                    bool showBack) {
  if (_backSeparator) _backSeparator->SetActive(showBack);
}

void PieceContainerView::UpdateBackSeparatorDepth(float depth, bool isMax) {
  // The separator is optional. At the maximum it is still moved, but hidden.
  if (!_backSeparator) return;
  _backSeparator->SetLocalPosition({0, 0, depth});
  _backSeparator->SetActive(!isMax);
}

void PieceContainerView::OnTouch() {
  // The preview of the added container can be hit, but has no model yet.
  if (_touchEnabled && _model) InGameInputManager::I()->TouchPieceContainer(_model);
}

bool PieceContainerView::IsCleared() const {
  // The model may be cleared while pieces are still in flight, so the views are counted as well.
  // TopRunStart() == 0 means that one colour reaches down to the bottom.
  return _model && _model->IsCleared() && std::ssize(_containPieces) == _model->MaxPieceCount() &&
         TopRunStart() == 0;
}

void PieceContainerView::SetClearEffectsActive(bool active) {
  // Killing comes before the test of the state. If the effects are still waiting to start when
  // they are switched off, the container is inactive already and the method returns, but the
  // pending start is gone.
  _clearEffectTween.Kill();
  if (_clearEffectsContainer->IsActive() == active) return;

  const float delay = active ? Tuning().ContainerWaitingForConfettiTime : 0;
  // Switching on waits for the confetti time and switching off uses a delay of 0. The haptic and
  // the sound go with switching on only.
  _clearEffectTween = DelayedCall(this, delay, [this, active] {
                        _clearEffectsContainer->SetActive(active);
                        if (!active) return;
                        QXVibrateManager::I()->PlayHaptic(HapticTimingType::OnPieceContainerClear);
                        QXAudioManager::I()->PlayClearContainerSe();
                      }).SetUnscaled();
}

void PieceContainerView::CheckDisableClearEffect() {
  if (!IsCleared()) SetClearEffectsActive(false);
}

void PieceContainerView::EnableTutorialFocus(bool topOnly) {
  SetRenderersLayer(Const::TutorialFocusLayer);
  const size_t first = topOnly ? TopRunStart() : 0;
  for (size_t i = 0; i < _containPieces.size(); ++i) {
    // Pieces below the run lose their focus explicitly, as an earlier call may have focused the
    // whole bolt.
    i >= first ? _containPieces[i]->EnableTutorialFocus()
               : _containPieces[i]->DisableTutorialFocus();
  }
}

void PieceContainerView::DisableTutorialFocus(bool exceptTop) {
  SetRenderersLayer(Const::DefaultLayer);
  // The body loses its focus in either case; with exceptTop the loop stops below the top run,
  // which keeps its own.
  const size_t end = exceptTop ? TopRunStart() : _containPieces.size();
  for (size_t i = 0; i < end; ++i) _containPieces[i]->DisableTutorialFocus();
}

size_t PieceContainerView::TopRunStart() const {
  size_t start = _containPieces.size();
  // Walks down from the top while the colour matches. Colours 1, 2, 3, 3 from the bottom give 2,
  // and a bolt of one colour gives 0. An empty bolt also gives 0, since the test of start comes
  // before back() is used.
  while (start > 0 && _containPieces[start - 1]->ColorId() == _containPieces.back()->ColorId()) {
    --start;
  }
  return start;
}

void PieceContainerView::SetRenderersLayer(const char* layerName) {
  for (const MeshRenderer* renderer : _tutorialFocusRenderers) {
    if (renderer) renderer->GetObject().SetLayer(LayerNamed(layerName));
  }
}

}  // namespace pellow::Rozev::SortPuzzle
