// A piece on screen, with all that a single piece can do: being picked, flying and screwing down,
// hiding behind a placeholder, and carrying a plate. It lives as long as its stage.
//
// A piece makes one motion at a time. Picking, putting (at once or delayed) and placing each call
// off whatever the piece was doing or was about to do, so the latest order always decides where it
// comes to rest. A put that is called off reports nothing: to wait for a piece, wait until it is no
// longer IsMoving().
//
// In its own frame a piece's bolt runs along z, pointing down.
#pragma once

#include <optional>

#include <functional>

#include "engine/core/object.h"
#include "engine/flow/tween.h"
#include "puzzle/model/puzzle_types.h"

namespace engine {
class ParticleSystem;
}

namespace pellow::Rozev::SortPuzzle {

class PieceContainerView;
class PieceSkinView;

class PieceView : public Component {
 public:
  void Setup(int skinId, int colorId, NutMoveType nutMoveType,
             HiddenGimmickShapeType hiddenGimmickShapeType);
  /// Changes the skin in mid-play, keeping its spin, shine, outline and focus.
  void UpdateSkin(int skinId);

  int ColorId() const { return _colorId; }
  /// The container that it is in or arriving at; none for most of a flight.
  PieceContainerView* CurrentContainer() const;
  /// Whether a pick or a put is under way, or a delayed put is pending.
  bool IsMoving() const { return _moveTween.IsActive() || _moveDelayTween.IsActive(); }

  void SetHidden(bool isHidden, bool withMotion);

  // Motion.

  /// Places it at once.
  void SetPositionAndRotation(Vec3 position, Quat rotation, float rotateCount,
                              PieceContainerView* container);
  /// The same, in a slot of `container`.
  void SeatAt(PieceContainerView& container, int positionIndex);
  void UpdateCurrentContainer(PieceContainerView* newContainer);
  void PickFromContainer(PieceContainerView* currentContainer, bool withMove);
  /// On landing, the destination publishes this view and then `onComplete` runs.
  void PutToContainer(PieceContainerView* srcContainer, PieceContainerView* destContainer,
                      int positionIndex, bool hasFollowingPiece,
                      std::function<void()> onComplete = {});
  /// `delay` is unscaled time.
  void PutToContainerDelayed(float delay, PieceContainerView* srcContainer,
                             PieceContainerView* destContainer, int positionIndex,
                             bool hasFollowingPiece);
  /// Makes `motion` the piece's one motion, and plays it.
  void Move(const Tween& motion);
  Tween DORotate(float rotateCount, float duration, Ease ease);
  /// Pieces on a bolt never shift to make room.
  void AlignIfPossible(Vec3, Quat, float /*rotateCount*/, float /*duration*/, Ease) {}
  /// The time of one leg of a flight.
  static float CalculateMoveDuration(Vec3 pos1, Vec3 pos2);

  // The plate, which the left piece of a pair carries.

  void ShowPlate(bool isShowPlate);
  /// Lays the plate's plank from this piece's slot to the same slot of `partner` wherever the
  /// layout puts that bolt, now and whenever it moves: the plank is made for the next bolt in the
  /// same row, and a pair may stand at the end of one row and the start of the next.
  void JoinPlate(PieceContainerView& own, PieceContainerView& partner, int slot);
  bool IsPlateShow() const;
  void DoVibratePlate();
  void RemovePlateWithMotion();
  /// Lets the plate come down from `z` along the bolt.
  void DOFallPlate(float z, float dur, Ease ease);

  // The skin's effects.

  void PlayPutEffects();
  void EnableShining();
  void DisableShining();
  void EnableTutorialFocus();
  void DisableTutorialFocus();

  void OnLateFrame() override;

  // Wired by the template.
  Ref<Object> _pieceScaleOrigin;
  Ref<Object> _hiddenPlaceholderScaleOrigin;
  Ref<Object> _hiddenOldNut;
  Ref<Object> _hiddenScrewNut;
  Ref<Object> _plateScaleHolderOrigin;
  Ref<ParticleSystem> _plateHideEffect;

 private:
  PieceSkinView& InstantiateSkin(int skinId);
  bool IsScrew() const;
  void StopMoving();
  Tween MoveTo(Vec3 position, float duration, Ease ease);
  /// Off one bolt, across, and down to the tip of the other.
  Sequence FlyBetween(const PieceContainerView& from, const PieceContainerView& to);
  void Land(PieceContainerView& container, bool hasFollowingPiece,
            const std::function<void()>& onComplete);

  int _colorId = 0;
  Ref<PieceContainerView> _currentContainer;
  float _plateRemoveDestinationY = 0;
  Vec3 _hiddenNutsScale{0.9f};
  Tween _moveTween, _moveDelayTween;
  Tween _hideTween, _plateTween;
  Ref<PieceSkinView> _pieceSkinView;
  /// The bolts and the slot that the plate joins, while it does.
  struct PlateJoint {
    Ref<PieceContainerView> own, partner;
    int slot;
  };
  std::optional<PlateJoint> _plateJoint;
  Vec3 _plateWay{0};  ///< Where the plank was last laid to, in the plate's frame.
  void LayPlate();
};

}  // namespace pellow::Rozev::SortPuzzle
