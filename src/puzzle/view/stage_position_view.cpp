/*
 * Places a stage's containers, fits the layout's camera around them and copies its view to the
 * main camera. Setup() depends on its order: rows move first, the containers are sorted by where
 * they then stand, the details are dealt out in that order, and the camera fit measures the
 * result. AddPieceContainer() later repeats only the arrangement and animates the difference
 * between old and new places. Containers jump to their targets first and slide afterwards, so the
 * layout code itself knows nothing of animation.
 */
#include "puzzle/view/stage_position_view.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/const.h"
#include "foundation/qx_util.h"
#include "puzzle/view/camera_position_adjuster.h"
#include "puzzle/view/nut_theme_view.h"
#include "puzzle/view/piece_container_view.h"
#include "services/parameter_service.h"
#include "services/stage_position_service.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

/// Containers that are no further apart than this stand in one row.
constexpr float kRowTolerance = 0.01f;
// Half the plane's side in its own units. Scaling the plane object scales the area: at a scale of
// 2 the corners lie 10 units from its centre along each axis.
constexpr float kPlaneExtent = 5;
/// Long enough to follow with the eye, short enough that a quick player seldom meets it.
constexpr float kSlideSeconds = 0.3f;

float Parameter(std::string_view key) { return ParameterService::I()->GetParam(key); }

// Position and rotation are relative to the object's parent, and the angles are in degrees.
void Place(Object& object, Vec3 position, Vec3 degrees) {
  object.SetLocalPosition(position);
  object.SetLocalRotation(Euler(degrees));
}

// Pieces are seated again whenever their containers have moved. A container without a model has
// nothing to seat and is skipped.
void SeatPieces(const StagePositionView::Containers& containers) {
  for (const auto& container : containers) {
    if (container->Model()) container->Model()->SeatPieceViews();
  }
}

CameraPositionAdjustMode AdjustMode() {
  return ParameterService::I()->GetEnum<CameraPositionAdjustMode>(Const::CameraPositionAdjustMode);
}

std::vector<Vec3> CornersOf(const Object& plane) {
  std::vector<Vec3> corners;
  for (const float x : {-kPlaneExtent, kPlaneExtent}) {
    for (const float z : {-kPlaneExtent, kPlaneExtent}) corners.push_back(plane.ToWorld({x, 0, z}));
  }
  return corners;
}

}  // namespace

// AddPieceContainer() uses the added container without a null check, so a layout wired without one
// fails here, at creation, and not when the container is first needed.
void StagePositionView::OnCreate() {
  if (!_addedContainerView) throw std::logic_error("_addedContainerView を登録してください");
}

void StagePositionView::Setup(const StagePositionDTO* stagePositionDTO,
                              const RowTransforms& rowTransformDTOs,
                              const DetailTransforms& detailTransformDTOs, Canvas* canvas,
                              bool isShowTransparentAddContainer) {
  if (_updateRowTransformByMaster) {
    // Surplus records or rows are ignored: three records for two rows place two rows, and a row
    // without a record stays where the template put it.
    for (size_t i = 0; i < std::min(rowTransformDTOs.size(), _containerRows.size()); ++i) {
      Place(*_containerRows[i], rowTransformDTOs[i].Position, rowTransformDTOs[i].Rotation);
    }
  }
  _canvas = canvas;
  // Has to come before Arrange(), which matches details to containers by their index in this list.
  SortContainersByPosition();
  Arrange(detailTransformDTOs, isShowTransparentAddContainer);

  // Besides placing the camera this stores the position's id, which the lookup of the automatic
  // mode below depends on.
  if (stagePositionDTO && _updateCameraTransformByMaster) ApplyCameraRecord(*stagePositionDTO);
  if (_cameraAdjustEnabled && _visibleAreaPlane) {
    _useAutoCameraPositionAdjustMode = GetUseAutoCameraPositionAdjustMode();
    AdjustCameraPosition(*_viewCamera, *_visibleAreaPlane, isShowTransparentAddContainer);
  }
  HandOverToMainCamera();
}

PieceContainerView* StagePositionView::AddPieceContainer(
    const DetailTransforms& detailTransformDTOs) {
  // A slide still running would go on writing its old target over the new arrangement, and the
  // places recorded below would be points halfway along it.
  CompleteSlide();
  std::vector<Slide> slides;
  for (const auto& container : PieceContainerViews) {
    const Object& object = container->GetObject();
    slides.push_back({container, object.LocalPosition(), object.LocalRotation()});
  }
  // Read before the container is switched on. One that is already active as a transparent preview
  // stands in view, so it gets no entrance.
  const bool isComingIn = !_addedContainerView->GetObject().IsActive();
  _addedContainerView->DisableTransparentContainer();
  _addedContainerView->GetObject().SetActive(true);
  Arrange(detailTransformDTOs, true);
  if (isComingIn) slides.push_back(Entrance(slides));
  SlideFrom(slides);
  return _addedContainerView;
}

// The fit already left the added container its place. It comes in beside its nearest neighbour and
// keeps its distance from it all the way, so that their bases never meet.
StagePositionView::Slide StagePositionView::Entrance(const std::vector<Slide>& slides) const {
  const Object& added = _addedContainerView->GetObject();
  const Vec3 place = added.LocalPosition();
  Vec3 behind{0};
  float nearest = std::numeric_limits<float>::infinity();
  for (const Slide& slide : slides) {
    const Object& neighbour = slide.container->GetObject();
    const float distance = glm::distance(neighbour.LocalPosition(), place);
    // Local positions can be compared only under the same parent. With no such neighbour the
    // offset stays zero, and the container appears at its place without a slide.
    if (neighbour.Parent() != added.Parent() || distance >= nearest) continue;
    nearest = distance;
    // The neighbour's own shift, taken backwards. If it slides from x = 1 to 0.5 and the added
    // container belongs at 1.5, that one starts at 2 and stays one unit away throughout.
    behind = slide.fromPosition - neighbour.LocalPosition();
  }
  return {_addedContainerView, place + behind, added.LocalRotation()};
}

// The list is emptied before the tweens complete, so nothing that completion sets off finds a
// finished slide still in it.
void StagePositionView::CompleteSlide() {
  for (const Tween& slide : std::exchange(_slideTweens, {})) slide.Complete();
}

// Expects the containers to stand at their new places already: those are read as the targets, and
// each container is then put back to where it came from.
void StagePositionView::SlideFrom(const std::vector<Slide>& slides) {
  for (const Slide& slide : slides) {
    Object& object = slide.container->GetObject();
    const Vec3 toPosition = object.LocalPosition();
    const Quat toRotation = object.LocalRotation();
    // A container that practically stays put gets no tween. The dot product of two unit
    // quaternions is 1 when they are equal.
    if (glm::distance(slide.fromPosition, toPosition) < 1e-4f &&
        glm::dot(slide.fromRotation, toRotation) > 1 - 1e-6f) {
      continue;
    }
    // The slide is captured by value because the tween outlives the caller's list. The pieces are
    // seated at every step, so they travel with their container.
    const auto place = [slide, &object, toPosition, toRotation](float progress) {
      object.SetLocalPosition(Lerp(slide.fromPosition, toPosition, progress));
      object.SetLocalRotation(glm::slerp(slide.fromRotation, toRotation, progress));
      if (slide.container->Model()) slide.container->Model()->SeatPieceViews();
    };
    // Puts the container back at its start at once, so that it isn't drawn at its target before
    // the tween's first step.
    place(0);
    _slideTweens.push_back(Tween(slide.container, kSlideSeconds, place).SetEase(Ease::OutCubic));
  }
}

NutThemeView* StagePositionView::NutBackgroundView() const { return _nutBackgroundView; }

PieceContainerView* StagePositionView::AddedContainerView() const { return _addedContainerView; }

StagePositionView::Containers StagePositionView::AllContainers() const {
  Containers all = PieceContainerViews;
  if (_addedContainerView) all.push_back(_addedContainerView);
  return all;
}

// Depends on the id that ApplyCameraRecord() stored. Without a record for it the answer is false,
// and the fit uses the visible-area plane.
bool StagePositionView::GetUseAutoCameraPositionAdjustMode() const {
  const auto record = StagePositionService::I()->GetStagePosition(_positionId);
  return record && record->UseAutoCameraPositionAdjustMode == 1;
}

std::vector<int> StagePositionView::Debug_GetRowContainerCounts() const {
  std::vector<int> counts;
  for (const auto& row : MakeGroupRows(PieceContainerViews)) {
    // The rows come from the bottom, so inserting at the front turns them round: 3 containers
    // below 4 give {4, 3}. The added container isn't counted.
    counts.insert(counts.begin(), static_cast<int>(row.size()));
  }
  return counts;
}

void StagePositionView::ShowVisiblePoints(std::span<const Vec3> points, float sphereSize) {
  const auto green = std::make_shared<Material>(Shading::Lit, Color::Hex(0x00FF00));
  for (const Vec3 point : points) {
    Object& sphere = GetObject().AddChild("Sphere");
    sphere.SetPosition(point);
    sphere.SetLocalScale(sphereSize);
    sphere.Add<MeshRenderer>(SphereMesh(), green);
  }
}

std::vector<std::vector<size_t>> StagePositionView::MakeGroupRows(
    const Containers& containers) const {
  const auto position = [&](size_t i) { return containers[i]->GetObject().Position(); };
  const auto key = [&](size_t i) { return _isShadowStagePosition ? position(i).z : position(i).y; };
  std::vector<size_t> order(containers.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, key);

  std::vector<std::vector<size_t>> rows;
  // Below every key, so the first container always opens a row and rows.back() exists.
  float previous = -std::numeric_limits<float>::infinity();
  for (const size_t i : order) {
    if (key(i) > previous + kRowTolerance) rows.emplace_back();
    rows.back().push_back(i);
    // Compares neighbours in the order, not with the row's first member: heights 0, 0.008 and
    // 0.016 make one row, while 0 and 0.02 make two.
    previous = key(i);
  }
  // False sorts before true, so the added container ends its row on the right whatever its present
  // x. The others go by x.
  for (auto& row : rows) {
    std::ranges::stable_sort(row, {}, [&](size_t i) {
      return std::pair(containers[i].Get() == _addedContainerView.Get(), position(i).x);
    });
  }
  return rows;
}

// The rows are walked backwards to put the top or rearmost one first. The indices refer to the old
// list, so the new one is built apart and swapped in at the end.
void StagePositionView::SortContainersByPosition() {
  const auto rows = MakeGroupRows(PieceContainerViews);
  Containers sorted;
  for (const auto& row : rows | std::views::reverse) {
    for (const size_t i : row) sorted.push_back(PieceContainerViews[i]);
  }
  PieceContainerViews = std::move(sorted);
}

void StagePositionView::Arrange(const DetailTransforms& details, bool withAdded) {
  if (details.empty()) {
    RefreshContainerAndRackPositions(withAdded ? AllContainers() : PieceContainerViews);
  } else {
    RefreshContainerPositionsWithPositionDetails(PieceContainerViews, details,
                                                 withAdded ? AddedContainerView() : nullptr);
  }
}

// Changes only x, so each container keeps its row. The rows are grouped once, before anything
// moves.
void StagePositionView::RefreshContainerAndRackPositions(const Containers& containers) {
  const float center = _viewCamera->GetObject().Position().x;
  for (const auto& row : MakeGroupRows(containers)) {
    for (size_t i = 0; i < row.size(); ++i) {
      Object& container = containers[row[i]]->GetObject();
      Vec3 position = container.Position();
      // Centres the row on the camera: with an interval of 1, four containers stand at -1.5, -0.5,
      // 0.5 and 1.5 from it, and three at -1, 0 and 1.
      position.x = center + _containerXInterval * (i - (row.size() - 1) / 2.f);
      container.SetPosition(position);
    }
  }
  SeatPieces(containers);
}

void StagePositionView::RefreshContainerPositionsWithPositionDetails(
    const Containers& containers, const DetailTransforms& details,
    PieceContainerView* addContainerView) {
  if (containers.empty()) return;
  const bool withAdded = addContainerView != nullptr;
  size_t next = 0;
  for (const StagePositionDetailTransformDTO& detail : details) {
    // A detail for the added container uses up none of the others. With details in the order own,
    // added, own, the two own ones go to containers 0 and 1, and the middle one is skipped when no
    // added container is passed. Containers beyond the last detail stay where they are.
    PieceContainerView* container = detail.IsAddContainer      ? addContainerView
                                    : next < containers.size() ? containers[next++].Get()
                                                               : nullptr;
    if (!container) continue;
    Place(container->GetObject(), detail.GetPosition(withAdded), detail.GetRotation(withAdded));
  }
  SeatPieces(containers);
}

void StagePositionView::ApplyCameraRecord(const StagePositionDTO& record) {
  Place(_viewCamera->GetObject(),
        {record.CameraPositionX, record.CameraPositionY, record.CameraPositionZ},
        {record.CameraRotationX, record.CameraRotationY, record.CameraRotationZ});
  _viewCamera->fieldOfView = record.CameraFov;
  _viewCamera->backgroundColor = QXUtil::GetColorFromCode(record.CameraBackgroundColor);
  _positionId = record.PositionId;
}

void StagePositionView::AdjustCameraPosition(Camera& camera, const Object& visibleAreaPlane,
                                             bool isShowTransparentAddContainer) {
  // Must run before the adjuster is built, because in the automatic mode it also sets the centre
  // point passed on below.
  const Rect viewport = FitViewport();
  std::vector<Vec3> points = _useAutoCameraPositionAdjustMode
                                 ? OutermostPoints(camera, isShowTransparentAddContainer)
                                 : CornersOf(visibleAreaPlane);
  CameraPositionAdjuster(viewport, std::move(points), AdjustMode(), _visibleAreaCenterPoint,
                         ClearPieceCount, static_cast<int>(_containerRows.size()),
                         _useAutoCameraPositionAdjustMode)
      .AdjustCameraPosition(camera);
}

Rect StagePositionView::FitViewport() {
  Vec2 min{Parameter(Const::CameraPositionAdjustViewportXMin),
           Parameter(Const::CameraPositionAdjustViewportYMin)};
  Vec2 max{Parameter(Const::CameraPositionAdjustViewportXMax),
           Parameter(Const::CameraPositionAdjustViewportYMax)};
  // Here the margins replace the vertical limits, while the horizontal ones remain. On a canvas
  // 2000 high with a header of 200 and a footer of 400, y runs from 0.2 to 0.9 and the centre lies
  // at 900. The canvas is needed only in this mode.
  if (_useAutoCameraPositionAdjustMode) {
    const bool isUnderUI = ParameterService::I()->GetInt("use_under_ui") == 1;
    const float header = Parameter(Const::OffsetHeaderMargin);
    const float footer = Parameter(isUnderUI ? Const::OffsetUnderLayoutFooterMargin
                                             : Const::OffsetUpperLayoutFooterMargin);
    const Vec2 size = _canvas->Size();
    _visibleAreaCenterPoint = Vec2(size.x, header + size.y - footer) / 2.f;
    min.y = footer / size.y;
    max.y = 1 - header / size.y;
  }
  const Rect safeArea = Screen::SafeArea();
  const auto onScreen = [&](Vec2 fraction) {
    // Turns a fraction of the safe area into one of the whole screen. If the safe area spans 100
    // to 1900 of 2000 pixels, 0.2 becomes (100 + 360) / 2000 = 0.23.
    return (safeArea.Min() + safeArea.Size() * glm::clamp(fraction, 0.f, 1.f)) / Screen::Size();
  };
  return Rect::Between(onScreen(min), onScreen(max));
}

// The board is measured with the added container in it, so that adding it needs no second fit.
std::vector<Vec3> StagePositionView::OutermostPoints(const Camera& camera,
                                                     bool isShowTransparentAddContainer) {
  const Containers containers = AllContainers();
  if (_addedContainerView) RefreshContainerAndRackPositions(containers);
  std::vector<Vec3> positions;
  for (const auto& container : containers) positions.push_back(container->GetObject().Position());

  const Object& eye = camera.GetObject();
  const auto farthestTowards = [&](Vec3 direction) {
    const auto along = [&](Vec3 at) {
      // The unit vector makes this compare angles, not distances. A container 2 to the right and
      // 10 ahead scores 0.196 and beats one 3 to the right and 20 ahead, with 0.148.
      return glm::dot(UnitOrZero(at - eye.Position()), direction);
    };
    return std::ranges::max_element(positions, {}, along) - positions.begin();
  };
  const Vec3 side = kRight * Parameter(Const::OffsetContainerSide);
  const Vec3 left = positions[farthestTowards(-eye.Right())] -= side;
  const Vec3 right = positions[farthestTowards(eye.Right())] += side;
  // Positions and containers share their indices, so the index found also picks the container
  // whose own top or base point is used.
  const Vec3 top = containers[farthestTowards(eye.Up())]->PieceSelectedPoint() +
                   kUp * Parameter(Const::OffsetContainerTop);
  const Vec3 bottom = containers[farthestTowards(-eye.Up())]->BoltContainerBasePos() -
                      kUp * Parameter(Const::OffsetContainerBottom);

  // Without the preview, the stage's containers close up again, while the added one keeps the
  // place it was measured at.
  if (_addedContainerView && !isShowTransparentAddContainer) {
    RefreshContainerAndRackPositions(PieceContainerViews);
  }
  return {left, right, top, bottom};
}

void StagePositionView::HandOverToMainCamera() {
  const Camera& view = *_viewCamera;
  if (Camera* main = Camera::Main()) {
    main->GetObject().SetPosition(view.GetObject().Position());
    main->GetObject().SetRotation(view.GetObject().Rotation());
    main->clearFlags = view.clearFlags;
    main->backgroundColor = view.backgroundColor;
    main->orthographic = view.orthographic;
    // Picks the one lens value that the projection uses; the main camera's other value is left
    // alone.
    const auto size = view.orthographic ? &Camera::orthographicSize : &Camera::fieldOfView;
    main->*size = view.*size;
  }
  // Switched off even when there is no main camera. Its object still serves later arrangements,
  // which centre the rows on its x.
  view.GetObject().SetActive(false);
}

}  // namespace pellow::Rozev::SortPuzzle
