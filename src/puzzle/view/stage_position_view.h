// The root of a layout: a stage's containers in their rows, the one that the booster adds, the
// theme's floor, and a camera that is fitted around them. It lives with the in-game scene.
#pragma once

#include <span>
#include <vector>

#include "database/schema/master_rows.h"
#include "engine/core/object.h"
#include "engine/flow/tween.h"
#include "puzzle/model/stage_position_transforms.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace pellow::Rozev::SortPuzzle {

class NutThemeView;
class PieceContainerView;

class StagePositionView : public Component {
 public:
  using Containers = std::vector<Ref<PieceContainerView>>;
  using RowTransforms = std::vector<StagePositionRowTransformDTO>;
  using DetailTransforms = std::vector<StagePositionDetailTransformDTO>;

  /// Places the containers, puts them in reading order, fits the layout's camera and hands its
  /// view to the main camera. The record may be null and the lists empty.
  void Setup(const StagePositionDTO* stagePositionDTO, const RowTransforms& rowTransformDTOs,
             const DetailTransforms& detailTransformDTOs, Canvas* canvas,
             bool isShowTransparentAddContainer);

  /// Shows the added container and makes room for it: the others slide to their new places, with
  /// their pieces, and it comes in beside them.
  PieceContainerView* AddPieceContainer(const DetailTransforms& detailTransformDTOs);
  /// Puts the sliding containers at their new places at once, so that a move never starts from
  /// a place that is about to change.
  void CompleteSlide();

  NutThemeView* NutBackgroundView() const;
  PieceContainerView* AddedContainerView() const;
  bool IsShadowStagePosition() const { return _isShadowStagePosition; }
  /// The stage's containers, then the added one.
  Containers AllContainers() const;
  bool GetUseAutoCameraPositionAdjustMode() const;

  /// Top row first.
  std::vector<int> Debug_GetRowContainerCounts() const;
  /// Marks each point with a green sphere.
  void ShowVisiblePoints(std::span<const Vec3> points, float sphereSize);

  // Wired by the template.
  Ref<Camera> _viewCamera;
  float _containerXInterval = 1;
  /// How many pieces a full container holds.
  int ClearPieceCount = 4;
  /// In reading order once Setup() has run.
  Containers PieceContainerViews;
  Ref<PieceContainerView> _addedContainerView;
  Ref<NutThemeView> _nutBackgroundView;
  bool _updateCameraTransformByMaster = true;
  bool _cameraAdjustEnabled = true;
  /// What stays in view without the automatic fit: its local x and z from -5 to 5.
  Ref<Object> _visibleAreaPlane;
  bool _updateRowTransformByMaster = true;
  std::vector<Ref<Object>> _containerRows;
  /// Whether the rows stand behind one another on a floor, and not above one another.
  bool _isShadowStagePosition = false;

 protected:
  void OnCreate() override;

 private:
  /// Indices into `containers`: the rows from the bottom or the front, each from the left.
  std::vector<std::vector<size_t>> MakeGroupRows(const Containers& containers) const;
  void SortContainersByPosition();
  /// By the details when there are any, and evenly otherwise.
  void Arrange(const DetailTransforms& details, bool withAdded);
  void RefreshContainerAndRackPositions(const Containers& containers);
  void RefreshContainerPositionsWithPositionDetails(const Containers& containers,
                                                    const DetailTransforms& details,
                                                    PieceContainerView* addContainerView);
  void ApplyCameraRecord(const StagePositionDTO& record);
  void AdjustCameraPosition(Camera& camera, const Object& visibleAreaPlane,
                            bool isShowTransparentAddContainer);
  Rect FitViewport();
  std::vector<Vec3> OutermostPoints(const Camera& camera, bool isShowTransparentAddContainer);
  void HandOverToMainCamera();

  /// Where a container was before the containers were laid out again.
  struct Slide {
    Ref<PieceContainerView> container;
    Vec3 fromPosition;
    Quat fromRotation;
  };
  Slide Entrance(const std::vector<Slide>& slides) const;
  /// Each container's slide is its own, and ends with it.
  void SlideFrom(const std::vector<Slide>& slides);

  Ref<Canvas> _canvas;
  std::vector<Tween> _slideTweens;
  Vec2 _visibleAreaCenterPoint{0};
  bool _useAutoCameraPositionAdjustMode = false;
  int _positionId = 0;
};

}  // namespace pellow::Rozev::SortPuzzle
