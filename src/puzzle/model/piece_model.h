// One piece of the board. The stage's SortPuzzleModel owns it; its view belongs to the scene.
#pragma once

#include "engine/core/random.h"
#include "engine/flow/observable.h"
#include "puzzle/model/puzzle_types.h"

namespace pellow::Rozev::SortPuzzle {

class PieceView;

class IPieceModel : public Lifetime {
 public:
  virtual ~IPieceModel() = default;

  virtual Guid UniqId() const = 0;
  /// The colour number. Pieces match when theirs are equal.
  virtual int TypeId() const = 0;
  /// Only the hidden gimmick sets it; the invisible one hides the view alone.
  virtual bool IsHidden() const = 0;
  virtual Ref<PieceView> View() const = 0;
  virtual void SetView(Ref<PieceView> view) = 0;
  virtual void Setup(int skinId, NutMoveType nutMoveType,
                     HiddenGimmickShapeType hiddenGimmickShapeType) = 0;
  virtual PlateGimmickType PlateGimmickTypeId() const = 0;
  /// The other half of its plate, also after the plate has gone.
  virtual IPieceModel* PlatePairModel() const = 0;

  bool HasPlate() const { return PlateGimmickTypeId() != PlateGimmickType::None; }
};

class PieceModel final : public IPieceModel {
 public:
  explicit PieceModel(Guid uniqId, int typeId = 0) : _uniqId(uniqId), _typeId(typeId) {}

  Guid UniqId() const override { return _uniqId; }
  int TypeId() const override { return _typeId; }
  bool IsHidden() const override { return _isHidden; }
  Ref<PieceView> View() const override { return _view; }
  void SetView(Ref<PieceView> view) override { _view = std::move(view); }
  void Setup(int skinId, NutMoveType nutMoveType,
             HiddenGimmickShapeType hiddenGimmickShapeType) override;
  PlateGimmickType PlateGimmickTypeId() const override { return _plateGimmickTypeId; }
  PieceModel* PlatePairModel() const override { return _platePairModel; }

  const ObservableValue<int>& SkinId() const { return _skinId; }
  void UpdateSkin(int skinId) { _skinId.SetValue(skinId); }

  void SetHiddenStatus(bool isHidden, bool animation);

  void SetPlateGimmickTypeId(PlateGimmickType plateType) { _plateGimmickTypeId = plateType; }
  void SetPlatePairModel(PieceModel* pairModel) { _platePairModel = pairModel; }
  void ShowPlate(bool isShow);
  void DoVibratePlate();
  /// Frees both halves. Does nothing when the plate has already gone.
  void RemovePlate();

 private:
  /// The half whose view draws the plate.
  PieceModel& LeftHalf();

  Guid _uniqId;
  int _typeId;
  ObservableValue<int> _skinId;
  bool _isHidden = false;
  Ref<PieceView> _view;
  PlateGimmickType _plateGimmickTypeId = PlateGimmickType::None;
  Ref<PieceModel> _platePairModel;
};

}  // namespace pellow::Rozev::SortPuzzle
