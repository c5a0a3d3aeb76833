/*
 * Drives one piece through its object tree: the skin under one scale origin, the placeholder under
 * another, and the plate. Setup() must come first, since it creates the skin that the motion and
 * outline methods call. Picks, puts and delayed puts share _moveTween and _moveDelayTween, which
 * StopMoving() kills together; hiding and the plate run on tweens outside that pair. A put goes
 * through FlyBetween(), drops into its slot and ends in Land(), while UpdateCurrentContainer()
 * keeps the piece and the container's list in step. A joined plate is laid again in OnLateFrame()
 * when its bolts shift.
 */
#include "puzzle/view/piece_view.h"

#include <stdexcept>

#include <glm/gtx/quaternion.hpp>

#include "engine/flow/motion.h"
#include "foundation/audio_manager.h"
#include "integration/vibrate_manager.h"
#include "puzzle/view/nut_parameter.h"
#include "puzzle/view/piece_container_view.h"
#include "puzzle/view/piece_skin_view.h"
#include "services/skin_service.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

constexpr float kHideDuration = 0.25f;
constexpr float kPlaceholderTurns = -4;
/// Beside the pieces of this skin, the screw placeholder keeps its full size.
constexpr char kFullSizeSkin[] = "Skin 13";
/// The square of the distance within which two points count as one.
constexpr float kSamePlace = 0.0001f;

// Scale and active flag change together: IsPlateShow() judges by the scale, and an origin that
// SetHidden() later brings back with motion has to grow from 0.
void SetShown(Object& object, bool shown) {
  object.SetLocalScale(shown ? 1 : 0);
  object.SetActive(shown);
}

}  // namespace

void PieceView::Setup(int skinId, int colorId, NutMoveType nutMoveType,
                      HiddenGimmickShapeType hiddenGimmickShapeType) {
  // Stored first, because InstantiateSkin() picks the prefab by _colorId.
  _colorId = colorId;
  _pieceSkinView = InstantiateSkin(skinId);
  _pieceSkinView->Setup(nutMoveType);

  const bool isScrew = hiddenGimmickShapeType != HiddenGimmickShapeType::Default;
  _hiddenOldNut->SetActive(!isScrew);
  _hiddenScrewNut->SetActive(isScrew);
  const std::string skinName = SkinService::I()->GetPrefabName(skinId, colorId);
  if (isScrew && skinName.find(kFullSizeSkin) == std::string::npos) {
    _hiddenScrewNut->SetLocalScale(_hiddenNutsScale);
  }
  // Puts both scale origins in a known state, whatever the template left active.
  SetHidden(false, false);
}

void PieceView::UpdateSkin(int skinId) {
  if (!_pieceSkinView) throw std::logic_error("UpdateSkin の前に Setup してください");
  // Held by reference, because _pieceSkinView already points to the new skin when the old object
  // is destroyed. That comes last, after its pose and state have been handed over.
  Object& old = _pieceSkinView->GetObject();
  PieceSkinView& skin = InstantiateSkin(skinId);
  skin.GetObject().SetLocalPosition(old.LocalPosition());
  skin.GetObject().SetLocalRotation(old.LocalRotation());
  skin.Setup(*_pieceSkinView);
  _pieceSkinView = skin;
  old.Destroy();
}

PieceSkinView& PieceView::InstantiateSkin(int skinId) {
  return Instantiate<PieceSkinView>(SkinService::I()->LoadSkinPiecePrefab(skinId, _colorId),
                                    _pieceScaleOrigin);
}

PieceContainerView* PieceView::CurrentContainer() const { return _currentContainer; }

// With motion, the tweens set out from the present scales, so a call in the middle of an earlier
// one turns back from there without a jump. The going side stays active until it has shrunk to 0.
void PieceView::SetHidden(bool isHidden, bool withMotion) {
  Object& coming = isHidden ? *_hiddenPlaceholderScaleOrigin : *_pieceScaleOrigin;
  Object& going = isHidden ? *_pieceScaleOrigin : *_hiddenPlaceholderScaleOrigin;
  // Left running, an earlier hide would deactivate on completion the very object that is now
  // coming.
  _hideTween.Kill();
  if (!withMotion) {
    SetShown(coming, true);
    SetShown(going, false);
    return;
  }
  coming.SetActive(true);
  _hideTween = Sequence(this)
                   .Append(TweenScale(coming, 1, kHideDuration).SetEase(Ease::Linear))
                   .Join(TweenScale(going, 0, kHideDuration).SetEase(Ease::Linear))
                   .OnComplete([&going] { going.SetActive(false); })
                   .Play();
}

void PieceView::SetPositionAndRotation(Vec3 position, Quat rotation, float rotateCount,
                                       PieceContainerView* container) {
  StopMoving();
  _pieceSkinView->DisableOutlineIfPossible();
  UpdateCurrentContainer(container);
  GetObject().SetPosition(position);
  GetObject().SetRotation(rotation);
  _pieceSkinView->SetRotateCount(rotateCount);
  // A motion killed above does not reach its OnComplete, which would have silenced the spin, so
  // the sound is stopped here.
  QXAudioManager::I()->StopSpinSE();
}

void PieceView::SeatAt(PieceContainerView& container, int positionIndex) {
  const PiecePose slot = container.GetPiecePutPositionAndRotation(positionIndex);
  SetPositionAndRotation(slot.position, slot.rotation, slot.rotateCount, &container);
}

void PieceView::UpdateCurrentContainer(PieceContainerView* newContainer) {
  // Leaves the old container before joining the new one, so the two do not list the piece at once.
  // A null container just takes it out.
  if (_currentContainer) _currentContainer->RemovePiece(this);
  _currentContainer = newContainer;
  if (!newContainer) return;
  newContainer->AddPiece(this);
  // RemovePlateWithMotion() lifts the plate to this height. The early return above keeps the last
  // value for a piece that leaves without a new container.
  _plateRemoveDestinationY = newContainer->PieceMoveWaypoint().y;
}

void PieceView::PickFromContainer(PieceContainerView* currentContainer, bool withMove) {
  const ParameterData& tuning = Tuning();
  StopMoving();
  _pieceSkinView->EnableOutlineIfPossible();
  UpdateCurrentContainer(currentContainer);

  if (withMove) {
    const PiecePose waypoint = currentContainer->GetWayPointPositionPieceRotation();
    const float unscrewing = tuning.GetPickUpPieceToWayPointDuration();
    const Ease ease = IsScrew() ? Ease::InOutSine : tuning.PickUpPieceEase;
    Move(Sequence(this)
             .Append(MoveTo(waypoint.position, unscrewing, ease))
             .Join(_pieceSkinView->DORotate(waypoint.rotateCount, unscrewing, ease))
             .Append(MoveTo(currentContainer->PieceSelectedPoint(),
                            tuning.GetPickUpPieceToSelectPointDuration(), Ease::Linear))
             .OnComplete([] { QXAudioManager::I()->StopSpinSE(); }));
  }

  // Not part of _moveTween: sound and haptics follow the pick even if its move is called off
  // before the delay is over.
  DelayedCall(this, tuning.PickUpPieceSEDelay, [] {
    QXVibrateManager::I()->PlayHaptic(HapticTimingType::OnPickPiece);
    QXAudioManager::I()->PlayPickSe();
  }).SetUnscaled();
}

void PieceView::PutToContainer(PieceContainerView* srcContainer, PieceContainerView* destContainer,
                               int positionIndex, bool hasFollowingPiece,
                               std::function<void()> onComplete) {
  StopMoving();
  _pieceSkinView->DisableOutlineIfPossible();

  const Ref<PieceContainerView> dest = destContainer;
  const Sequence flight = FlyBetween(*srcContainer, *dest);
  // The piece joins the destination at the waypoint, not at take-off, and the container aligns its
  // pieces while this one screws down.
  flight.AppendCallback([this, dest] {
    QXAudioManager::I()->PlaySpinSE();
    UpdateCurrentContainer(dest);
    dest->AlignContainPieces(Tuning().PutPiecePushPieceDuration, Tuning().PutPiecePushPieceEase);
  });

  // The slot is read when the put is ordered, so a container that shifts during the flight does
  // not shift this landing point.
  const PiecePose slot = dest->GetPiecePutPositionAndRotation(positionIndex);
  const float drop = Tuning().GetPutPieceDuration(false);
  const Ease moveEase = IsScrew() ? Ease::OutSine : Tuning().PutPieceMoveEase;
  const Ease spinEase = IsScrew() ? Ease::OutSine : Tuning().PutPieceRotateEase;
  Move(flight.Append(MoveTo(slot.position, drop, moveEase))
           .Join(_pieceSkinView->DORotate(slot.rotateCount, drop, spinEase))
           .OnComplete([=, this] { Land(*dest, hasFollowingPiece, onComplete); }));
}

// Builds the legs without playing them; PutToContainer() appends the drop. A piece already lifted
// to the selected point spends 0 seconds on the first leg. The turn in that leg brings the spin to
// the waypoint's count, which a pick that was cut short may not have reached.
Sequence PieceView::FlyBetween(const PieceContainerView& from, const PieceContainerView& to) {
  const Vec3 start = GetObject().Position();
  const float rise = CalculateMoveDuration(start, from.PieceSelectedPoint());
  const float cross = CalculateMoveDuration(start, to.PieceSelectedPoint());
  const float freeLevel = from.GetWayPointPositionPieceRotation().rotateCount;
  return Sequence(this)
      .Append(MoveTo(from.PieceSelectedPoint(), rise, IsScrew() ? Ease::InSine : Ease::Linear))
      .Join(_pieceSkinView->DORotate(freeLevel, rise, Ease::Linear))
      .Append(MoveTo(to.PieceSelectedPoint(), cross, Ease::Linear))
      .Append(MoveTo(to.PieceMoveWaypoint(), Tuning().GetMovePieceDurationToWaypoint(),
                     IsScrew() ? Ease::OutSine : Ease::Linear));
}

void PieceView::Land(PieceContainerView& container, bool hasFollowingPiece,
                     const std::function<void()>& onComplete) {
  // With another piece close behind, the spin sound runs on and is left for that piece's landing
  // to stop.
  if (!hasFollowingPiece) QXAudioManager::I()->StopSpinSE();
  PlayPutEffects();
  QXAudioManager::I()->PlayPutSe();
  QXVibrateManager::I()->PlayHaptic(HapticTimingType::OnPutPiece);

  // The piece may have been taken out of the container by now. Effects and sounds have played, but
  // neither the publication nor onComplete follows.
  if (container.IndexOf(this) < 0) return;
  container.OnFinishMoveToContainer.Publish(this);
  if (onComplete) onComplete();
}

void PieceView::PutToContainerDelayed(float delay, PieceContainerView* srcContainer,
                                      PieceContainerView* destContainer, int positionIndex,
                                      bool hasFollowingPiece) {
  // An earlier flight must not land meanwhile: that landing would be taken for this one's.
  StopMoving();
  _moveDelayTween =
      DelayedCall(this, delay, [=, this, src = Ref(srcContainer), dest = Ref(destContainer)] {
        // No onComplete is passed, so a delayed put is announced only through the container's
        // OnFinishMoveToContainer.
        PutToContainer(src, dest, positionIndex, hasFollowingPiece);
      }).SetUnscaled();
}

void PieceView::Move(const Tween& motion) {
  // Must precede the assignment: otherwise the handle of the running tween would be lost, and two
  // tweens would write the same position.
  StopMoving();
  _moveTween = motion.Play();
}

void PieceView::StopMoving() {
  _moveTween.Kill();
  _moveDelayTween.Kill();
}

Tween PieceView::MoveTo(Vec3 position, float duration, Ease ease) {
  return TweenPosition(GetObject(), position, duration).SetEase(ease);
}

bool PieceView::IsScrew() const { return _pieceSkinView->GetNutMoveType() == NutMoveType::Screw; }

// While the placeholder is active it turns in place of the skin, and `rotateCount` is ignored: the
// angle is -4 times the skin's RotateUnitZ(). A unit of 90 would give -360, one full turn. It
// starts from 0 and is set straight at the end, so turns do not add up.
Tween PieceView::DORotate(float rotateCount, float duration, Ease ease) {
  Object& placeholder = *_hiddenPlaceholderScaleOrigin;
  if (!placeholder.IsActive()) return _pieceSkinView->DORotate(rotateCount, duration, ease);

  const Vec3 angles{0, 0, kPlaceholderTurns * _pieceSkinView->RotateUnitZ()};
  return TweenLocalEuler(placeholder, Vec3(0), angles, duration)
      .SetEase(ease)
      .OnEnd([&placeholder] { placeholder.SetLocalRotation(kNoRotation); });
}

// Points up to 0.01 apart (0.0001 when squared) take no time. By duration, longer legs take the
// same time whatever their length; by speed, 6 units at 12 per second take 0.5 seconds. A speed of
// 0 or less gives 0 instead of a division by zero.
float PieceView::CalculateMoveDuration(Vec3 pos1, Vec3 pos2) {
  const ParameterData& tuning = Tuning();
  if (SquaredDistance(pos1, pos2) <= kSamePlace) return 0;
  switch (tuning.GetMovePieceSpeedType()) {
    case MovePieceSpeedType::Duration: return tuning.GetMovePieceDuration();
    case MovePieceSpeedType::Speed: {
      const float speed = tuning.GetMovePieceSpeed();
      return speed > 0 ? glm::distance(pos1, pos2) / speed : 0;
    }
  }
  return 0;
}

void PieceView::ShowPlate(bool isShowPlate) { SetShown(*_plateScaleHolderOrigin, isShowPlate); }

void PieceView::JoinPlate(PieceContainerView& own, PieceContainerView& partner, int slot) {
  _plateJoint = PlateJoint{own, partner, slot};
  LayPlate();
}

void PieceView::OnLateFrame() {
  if (_plateJoint && _plateJoint->own && _plateJoint->partner) LayPlate();
}

void PieceView::LayPlate() {
  Object& plate = *_plateScaleHolderOrigin;
  const PiecePose own = _plateJoint->own->GetPiecePutPositionAndRotation(_plateJoint->slot);
  const Vec3 partner =
      _plateJoint->partner->GetPiecePutPositionAndRotation(_plateJoint->slot).position;
  // The way as it is once this piece sits in its slot, wherever the piece is on its way there.
  const Vec3 way =
      glm::conjugate(own.rotation) * (partner - own.position) / plate.Parent()->Scale();
  const float length = glm::length(way);
  // This runs on late frames too, so an unchanged way ends here, which also leaves a fall or a
  // punch in progress alone.
  if (length < kSamePlace || glm::distance(way, _plateWay) < kSamePlace) return;
  if (_plateWay == Vec3(0)) _plateWay = 2.f * plate.LocalPosition();  // As the template made it.
  const float made = glm::length(_plateWay);
  Object& board = *plate.FindChild("Board");
  // Relative to the last laying: a board scale of 1 made for length 2 becomes 1.5 at length 3, and
  // 1.5 * 2 / 3 = 1 when the length returns to 2. So _plateWay may be replaced only after `made`
  // has been taken from it.
  const float stretch = board.LocalScale().x * length / made;
  _plateWay = way;
  // The plate rocks and shrinks about the middle of the way, and the plank is drawn out along it.
  plate.SetLocalPosition(way / 2.f);
  plate.SetLocalRotation(glm::rotation(kRight, way / length));
  // Half a length back from the middle puts the board's origin at this piece's end of the way.
  board.SetLocalPosition(-kRight * length / 2.f);
  board.SetLocalScale(Vec3(stretch, 1, 1));
  _plateHideEffect->GetObject().SetLocalPosition(way / 2.f);
}

// A plate that is shrinking away counts as shown until its scale is nearly 0.
bool PieceView::IsPlateShow() const {
  return SquaredDistance(_plateScaleHolderOrigin->LocalScale(), Vec3(0)) > kSamePlace;
}

void PieceView::DoVibratePlate() {
  const ParameterData& tuning = Tuning();
  // A second punch on top of the first would take its tilt for the plate's rest.
  _plateTween.Complete();
  _plateTween =
      PunchRotation(*_plateScaleHolderOrigin, tuning.PlateGimmickHitRotation,
                    tuning.PlateGimmickHitDuration, tuning.PlateGimmickHitVibrateCount, 1);
}

void PieceView::RemovePlateWithMotion() {
  const ParameterData& tuning = Tuning();
  Object& plate = *_plateScaleHolderOrigin;
  Object& effect = _plateHideEffect->GetObject();
  _plateTween.Complete();
  // With the joint gone, OnLateFrame() cannot lay the plate back between the slots during the
  // jump.
  _plateJoint.reset();

  // The piece is free from now on; should it be moved at once, the plate stays with the bolt.
  if (_currentContainer) {
    plate.SetParent(_currentContainer->GetObject(), true);
    effect.SetParent(_currentContainer->GetObject(), true);
  }
  // The effect moves in 0 seconds, so it is at the top before the callback plays it. The sequence
  // is not kept in _plateTween, so completing that one does not cut the removal short.
  Sequence(this)
      .Append(
          TweenPosition(plate, Axis::Y, _plateRemoveDestinationY, tuning.PlateGimmickJumpDuration)
              .SetEase(tuning.PlateGimmickJumpEase))
      .Join(TweenPosition(effect, Axis::Y, _plateRemoveDestinationY, 0))
      .AppendCallback([this] {
        QXAudioManager::I()->PlayPlateRemoveSe();
        QXVibrateManager::I()->PlayVibrate(VibrateType::Medium);
        _plateHideEffect->Play();
      })
      .Append(TweenScale(plate, 0, tuning.PlateGimmickHideDuration).SetEase(Ease::OutQuart))
      .OnComplete([this] { ShowPlate(false); })
      .Play();
}

// The position at the time of the call counts as the rest, where the fall ends. With rest.z at 0
// and `z` at -3, the plate starts at -3, above its slot because the bolt's z points down, and
// comes to 0.
void PieceView::DOFallPlate(float z, float dur, Ease ease) {
  Object& plate = *_plateScaleHolderOrigin;
  const Vec3 rest = plate.LocalPosition();
  plate.SetLocalPosition(rest + kForward * z);
  _plateTween = TweenLocalPosition(plate, Axis::Z, rest.z, dur).SetEase(ease);
}

void PieceView::PlayPutEffects() { _pieceSkinView->PlayPutEffects(); }
void PieceView::EnableShining() { _pieceSkinView->EnableShining(); }
void PieceView::DisableShining() { _pieceSkinView->DisableShining(); }
void PieceView::EnableTutorialFocus() { _pieceSkinView->EnableTutorialFocus(); }
void PieceView::DisableTutorialFocus() { _pieceSkinView->DisableTutorialFocus(); }

}  // namespace pellow::Rozev::SortPuzzle
