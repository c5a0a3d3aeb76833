// A container on screen: a bolt. It knows where its pieces sit and how far each is screwed on,
// reports landings and touches, and wears the player's skin. Its layout owns it.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/flow/stream.h"
#include "engine/flow/tween.h"
#include "puzzle/model/piece_container_model.h"
#include "puzzle/presenter/in_game_input_manager.h"
#include "puzzle/view/skin_materials.h"

namespace engine {
class ParticleSystem;
}

namespace pellow::Rozev::SortPuzzle {

class NutBoltSetView;
class PieceContainerSet;
class PieceView;

/// A place for a piece, in world space.
struct PiecePose {
  Vec3 position;
  Quat rotation;
  /// How far the piece is screwed on there; it spins while this changes.
  float rotateCount;
};

class PieceContainerView : public Component, public ITouchTarget {
 public:
  /// Binds it to its model, whose pieces it seats.
  void Setup(PieceContainerModel* pieceContainerModel, NutMoveType nutMoveType);
  /// None until Setup().
  PieceContainerModel* Model() const { return _model; }

  /// Publishes each piece that lands here.
  Subject<PieceView*> OnFinishMoveToContainer;

  // Places.

  /// Slot 0 is at the bottom.
  PiecePose GetPiecePutPositionAndRotation(int index) const;
  PiecePose GetLastPiecePutPositionAndRotation() const;
  PiecePose GetWayPointPositionPieceRotation() const;
  /// Where a picked piece waits.
  Vec3 PieceSelectedPoint() const { return _pieceSelectedPoint->Position(); }
  /// Where a piece enters and leaves, at the tip of the bolt.
  Vec3 PieceMoveWaypoint() const { return _pieceMoveWaypoint->Position(); }
  Vec3 GetJumpDestinationPosition() const { return PieceMoveWaypoint(); }
  Vec3 BoltContainerBasePos() const;
  /// Where the add button of the transparent preview belongs.
  Vec3 ButtonPosition() const;

  // The pieces that are in it or arriving, bottom first. They keep this list themselves.

  const std::vector<Ref<PieceView>>& ContainPieces() const { return _containPieces; }
  void AddPiece(PieceView* pieceView);
  void RemovePiece(const PieceView* pieceView);
  /// -1 when it is not here.
  int IndexOf(const PieceView* pieceView) const;
  /// Pieces on a bolt never shift to make room.
  void AlignContainPieces(float /*duration*/, Ease, int /*totalCount*/ = 0) {}

  // The body.

  void SetupContainerSkin(const ContainerSkinMaterials* containerSkinMaterials);
  void ActivateRootBoltContainer();
  void SetContainerSkin(const NutBoltSetView& nutBoltSetView);
  /// Rebuilds the body for `length` pieces.
  void UpdateBoltScrewParts(int length);
  void PlayShowEffect(int depth);
  void SetTransparentAddContainer();
  void EnableTransparentContainer(int clearPieceCount);
  void DisableTransparentContainer();
  void UpdateSeparatorsVisibility(bool expandLeft, bool expandRight, bool showBack);
  void UpdateBackSeparatorDepth(float depth, bool isMax);

  void OnTouch() override;
  void SetTouchEnabled(bool touchEnabled) { _touchEnabled = touchEnabled; }

  // The finished state.

  /// Whether the model is cleared and all of its pieces have arrived.
  bool IsCleared() const;
  /// The effects follow after a short delay; of two requests, the later wins.
  void SetClearEffectsActive(bool active);
  void CheckEnableClearEffect() { SetClearEffectsActive(IsCleared()); }
  void CheckDisableClearEffect();

  // The finger tutorial's focus. "Top" is the run of one colour at the top.

  void EnableTutorialFocus(bool topOnly);
  void DisableTutorialFocus(bool exceptTop);

  // Wired by the template.
  Ref<Object> _pieceSelectedPoint;
  Ref<Object> _pieceMoveWaypoint;
  std::vector<Ref<Object>> _piecePutPositions;
  Vec3 _pieceRotationOffset{0};
  Ref<Object> _clearEffectsContainer;
  Ref<ParticleSystem> _showEffect;
  Ref<Object> _backSeparator;
  Ref<PieceContainerSet> _nutsContainerSet;
  Ref<PieceContainerSet> _screwContainerSet;
  Ref<PieceContainerSet> _transparentContainerSet;
  std::vector<Ref<MeshRenderer>> _tutorialFocusRenderers;

 private:
  void SortContainPieces();
  int SlotCount() const { return static_cast<int>(_piecePutPositions.size()); }
  Quat PieceRotation() const;
  void DressBody();
  size_t TopRunStart() const;
  void SetRenderersLayer(const char* layerName);

  Ref<PieceContainerModel> _model;
  Tween _clearEffectTween;
  std::vector<Ref<PieceView>> _containPieces;
  bool _touchEnabled = false;
  RootContainerType _rootContainerType = RootContainerType::Nuts;
  NutMoveType _nutMoveType = NutMoveType::Nuts;
  Ref<const ContainerSkinMaterials> _containerSkinMaterials;
};

}  // namespace pellow::Rozev::SortPuzzle
