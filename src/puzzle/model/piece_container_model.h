// One container of the board: a stack of pieces. The stage's SortPuzzleModel owns both.
#pragma once

#include <vector>

#include "puzzle/model/piece_model.h"
#include "rules/move_rule.h"

namespace pellow::Rozev::SortPuzzle {

class PieceContainerView;

class IPieceContainerModel : public Lifetime {
 public:
  virtual ~IPieceContainerModel() = default;

  virtual Guid UniqId() const = 0;
  /// Its place in the stage's list of containers.
  virtual int ContainerIndex() const = 0;
  /// Bottom piece first.
  virtual const ObservableList<PieceModel*>& ContainPieces() const = 0;
  virtual int MaxPieceCount() const = 0;
  virtual bool IsMax() const = 0;
  /// Whether it holds a finished set: the stage's count of one colour, none hidden, no plate.
  virtual bool IsCleared() const = 0;
  virtual Ref<PieceContainerView> View() const = 0;
  virtual void SetView(Ref<PieceContainerView> view) = 0;
  /// Null when it is empty, or when a plate holds the top piece; the plate then rattles.
  virtual PieceModel* RemoveTop() = 0;
  /// Does nothing when it is full.
  virtual void PutPiece(PieceModel& piece) = 0;

  int Count() const { return static_cast<int>(ContainPieces().size()); }
  /// Null when it is empty.
  PieceModel* Top() const { return Count() > 0 ? ContainPieces().back() : nullptr; }

  // As the move rule asks.
  int Capacity() const { return MaxPieceCount(); }
  MoveRule::Nut NutAt(int index) const {
    const PieceModel& piece = *ContainPieces()[index];
    return {piece.TypeId(), piece.IsHidden(), piece.HasPlate()};
  }
};

class PieceContainerModel final : public IPieceContainerModel {
 public:
  PieceContainerModel(Guid uniqId, int containerIndex, int maxPieceCount)
      : _uniqId(uniqId), _containerIndex(containerIndex), _maxPieceCount(maxPieceCount) {}

  void Setup(Ref<PieceContainerView> view, std::vector<PieceModel*> pieces, int clearPieceCount);
  void Setup(Ref<PieceContainerView> view, int clearPieceCount);

  Guid UniqId() const override { return _uniqId; }
  int ContainerIndex() const override { return _containerIndex; }
  const ObservableList<PieceModel*>& ContainPieces() const override { return _containPieces; }
  int MaxPieceCount() const override { return _maxPieceCount; }
  bool IsMax() const override { return Count() >= _maxPieceCount; }
  bool IsCleared() const override;
  Ref<PieceContainerView> View() const override { return _view; }
  void SetView(Ref<PieceContainerView> view) override { _view = std::move(view); }
  PieceModel* RemoveTop() override;
  void PutPiece(PieceModel& piece) override;

  void SetMaxPieceCount(int maxPieceCount) { _maxPieceCount = maxPieceCount; }

  bool IsOneColorContains() const;
  bool IsContainHiddenPiece() const;
  bool IsContainPlate() const;
  /// Like IsCleared() for another count, and blind to plates.
  bool CheckClearCondition(int clearPieceCount) const;

  /// Moves `piece` from `other` onto this one, past every rule: an undo must always succeed.
  void TakeBack(PieceModel& piece, PieceContainerModel& other);
  void OverwriteContainPieces(std::vector<PieceModel*> pieces = {});
  void OpenAllHiddenPieces();

  /// Puts the view of each piece into its slot at once, ending whatever motion it was in.
  void SeatPieceViews() const;

 private:
  Guid _uniqId;
  int _containerIndex;
  ObservableList<PieceModel*> _containPieces;
  int _maxPieceCount;
  /// One value for all the containers of a stage.
  static inline int _clearPieceCount = 0;
  Ref<PieceContainerView> _view;
};

}  // namespace pellow::Rozev::SortPuzzle
