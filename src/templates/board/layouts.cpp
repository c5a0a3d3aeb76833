// Every layout comes from one builder. The rows stand behind one another on a floor, so a nut in
// flight passes over the bolts and never through them. Each board is placed with its middle on the
// camera's axis, which lets all layouts share one camera pose and leaves only the zoom to the fit.
#include <cmath>

#include "database/schema/master_rules.h"
#include "engine/core/format.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "foundation/const.h"
#include "foundation/resource.h"
#include "puzzle/view/nut_theme_view.h"
#include "puzzle/view/piece_container_view.h"
#include "puzzle/view/stage_position_view.h"
#include "templates/board/parts.h"
#include "templates/board/rows.h"

namespace pellow::templates {
namespace {

// The master data names a layout by its size, and refuses a stage that no layout here can hold.
using MasterRules::kMaxBolts, MasterRules::kMaxCapacity, MasterRules::kMinBolts,
    MasterRules::kMinCapacity;
static_assert(kMaxCapacity <= kMaxBoltLength);

// The camera looks at the origin. The rows of stage_position repeat its pose; that of "404" lifts
// it a little, to leave room for the second stage's message and guiding finger.
constexpr float kCameraPitch = 20, kCameraDistance = 200;
const float kSin = std::sin(glm::radians(kCameraPitch));
const float kCos = std::cos(glm::radians(kCameraPitch));

/// Heights in the picture, from the middle of the screen, in units as they look at the origin.
struct Picture {
  float rowPitch;
  float bottom, top;  ///< Of the front base and of a nut held over the back row.
  float FootOf(int rowFromFront) const {
    return bottom + kBaseRadius * kSin + rowFromFront * rowPitch;
  }
};

Picture Compose(int capacity, int rows) {
  // Three rows are short of height: a held nut may overlap the base behind it. Two have room.
  const float gap = rows > 2 ? 0.38f : capacity > 5 ? 0.7f : 0.9f;
  const float rowPitch = HeldHeight(capacity) * kCos + gap;
  const float heldTop = (HeldHeight(capacity) + kNutHeight / 2) * kCos + kNutRadius * kSin;
  const float height = kBaseRadius * kSin + (rows - 1) * rowPitch + heldTop;
  // The footer is a little taller than the header.
  const float middle = height * 0.012f;
  return {rowPitch, middle - height / 2, middle + height / 2};
}

/// How far back on the floor a point lies that appears at `height` in the picture.
float FloorDepth(float height) {
  return height * kCameraDistance / (kCameraDistance * kSin - height * kCos);
}

/// How much larger than at the origin a thing looks that stands so far back.
float Magnification(float depth) { return kCameraDistance / (kCameraDistance + depth * kCos); }

Camera& ViewCamera(Object& root) {
  Object& eye = Point(root, "ViewCamera", Vec3(0, kSin, -kCos) * kCameraDistance);
  eye.SetLocalRotation(Euler(kCameraPitch, 0, 0));
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 4;
  camera.backgroundColor = Color::Hex(0x2B3A86);
  return camera;
}

/// A rectangle that faces the camera and frames the board, never narrower than four bolts. A board
/// so small that the automatic fit would blow it up is fitted by this instead.
Object& VisibleArea(Object& root, const Picture& picture, int columns) {
  const Vec3 up{0, kCos, kSin};
  Object& plane = Point(root, "VisibleArea", up * (picture.bottom + picture.top) / 2.f);
  plane.SetLocalRotation(Euler(kCameraPitch - 90, 0, 0));
  plane.SetLocalScale(Vec3(std::max(columns, 4) * kBoltSpacing, 10, picture.top - picture.bottom) /
                      10.f);
  return plane;
}

NutThemeView& Theme(Object& root) {
  Object& theme = root.AddChild("Theme");
  auto& view = theme.Add<NutThemeView>();
  view._floor = Shape(theme, "Floor", {PlaneMesh(), nullptr}, kUp * -0.05f);
  view._floor->SetLocalScale(20);
  view.HideTheme();
  return view;
}

void BuildLayout(Object& root, int capacity, int bolts) {
  const std::vector<int> counts = RowCounts(capacity, bolts);
  const int rows = static_cast<int>(counts.size());
  const Picture picture = Compose(capacity, rows);

  auto& view = root.Add<StagePositionView>();
  view.ClearPieceCount = capacity;
  view._containerXInterval = kBoltSpacing;
  view._isShadowStagePosition = true;
  view._viewCamera = ViewCamera(root);
  view._visibleAreaPlane = VisibleArea(root, picture, std::max(counts.front(), counts.back() + 1));
  view._nutBackgroundView = Theme(root);

  for (int r = 0; r < rows; ++r) {
    const float depth = FloorDepth(picture.FootOf(rows - 1 - r));
    Object& row = Point(root, "Row", kForward * depth);
    view._containerRows.emplace_back(row);
    // A column's touch area ends where that of the row behind begins.
    const float touchHeight = r == 0 ? HeldHeight(capacity) + kNutHeight
                                     : picture.rowPitch / kCos / Magnification(depth) - kTouchBelow;
    const auto bolt = [&](std::string name, int column) -> PieceContainerView& {
      PieceContainerView& container = Container(row, std::move(name), capacity, touchHeight);
      container.GetObject().SetLocalPosition(kRight * kBoltSpacing *
                                             (column - (counts[r] - 1) / 2.f));
      return container;
    };
    for (int column = 0; column < counts[r]; ++column) {
      view.PieceContainerViews.emplace_back(bolt("Bolt", column));
    }
    if (r == rows - 1) view._addedContainerView = bolt("AddedBolt", counts[r]);
  }
  HoldBack(*view._addedContainerView);
}

}  // namespace

void RegisterLayouts() {
  for (int capacity = kMinCapacity; capacity <= kMaxCapacity; ++capacity) {
    for (int bolts = kMinBolts; bolts <= kMaxBolts; ++bolts) {
      const std::string name = MasterRules::LayoutName({capacity, bolts});
      Resources::RegisterTemplate(Format(Const::StagePositionPath, name),
                                  [=](Object& root) { BuildLayout(root, capacity, bolts); });
    }
  }
  for (const std::string_view name : kThemes) {
    Resources::RegisterTemplate(JoinPath(Const::ThemeSkinPath, name), [name](Object& root) {
      root.Add<ThemeSkinMaterials>()._floorMaterial = FloorMaterial(name);
    });
  }
}

}  // namespace pellow::templates
