/*
 * Measures the board as it appears on the screen and checks that bolts, controls, touch areas and
 * plates fit together. The helpers project a bolt's base and the top of a held nut through the
 * main camera into a rectangle, which is then compared with the safe area and with the title and
 * buttons. One suite tries every layout of the master data at several screen sizes, before and
 * after a bolt is added. The others edit the layout rows, follow a plate's plank to its partner,
 * and test the camera fit by itself.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/globals.h"
#include "puzzle/view/camera_position_adjuster.h"
#include "puzzle/view/piece_container_view.h"
#include "puzzle/view/piece_view.h"
#include "puzzle/view/stage_position_view.h"
#include "services/rows.h"
#include "support/own_board.h"
#include "templates/art/dimensions.h"

namespace pellow::test {
namespace {

using namespace templates;
using testing::ElementsAre;

StagePositionView& Layout() { return *Ref(World::FindFirst<StagePositionView>()); }

Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreenPoint(point); }

Rect Union(const Rect& a, const Rect& b) {
  return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

// Two rectangles overlap when the one around both is smaller than their sum in width and in
// height. Widths of 10 starting at 0 and 8 span 18, less than 20, and overlap; starting at 0 and
// 10 they span 20 and merely touch, which does not count.
bool Overlap(const Rect& a, const Rect& b) {
  const Rect both = Union(a, b);
  return both.width < a.width + b.width && both.height < a.height + b.height;
}

/// What a bolt covers on the screen, from the front of its base to the back of a nut held over it.
Rect Column(const PieceContainerView& bolt) {
  // Width comes from the left and right edges of the base, the lower side from its front edge, and
  // the upper side from the back of a nut held at the selection height, half a nut higher.
  const Vec3 foot = bolt.BoltContainerBasePos();
  const Vec3 top = bolt.PieceSelectedPoint() + Vec3(0, kNutHeight / 2, kNutRadius);
  return Rect::Between(
      {OnScreen(foot - kRight * kBaseRadius).x, OnScreen(foot - kForward * kBaseRadius).y},
      {OnScreen(foot + kRight * kBaseRadius).x, OnScreen(top).y});
}

/// A bolt's width as a part of the screen's mean side.
float SizeOf(const PieceContainerView& bolt) {
  // The mean side is the geometric mean, so one limit serves tall and squarer screens alike. At
  // 540 by 960 it is 720: a limit of 1/5 means 144 pixels, and 1/8 means 90.
  return Column(bolt).width / std::sqrt(Screen::Size().x * Screen::Size().y);
}

/// The title and the buttons, but for the one that belongs on the preview of the added bolt.
std::vector<Rect> Controls(Game& game) {
  std::vector<Rect> rects{RectTransform::Of(game.Find("StageTitle")).ScreenRect()};
  for (Button* button : game.Find("Hud").FindAllBelow<Button>()) {
    Object& object = button->GetObject();
    if (object.IsActiveInTree() && object.Parent()->Name() != "OnPreview") {
      rects.push_back(RectTransform::Of(object).ScreenRect());
    }
  }
  return rects;
}

/// Returns what the board covers.
Rect ExpectInTheClear(const std::vector<Rect>& controls) {
  const Rect screen = Screen::SafeArea();
  // Starts from a real bolt's column, as an empty rectangle would pull the union towards the
  // origin.
  Rect board = Column(*Layout().PieceContainerViews.front());
  for (const auto& bolt : Layout().AllContainers()) {
    // The added bolt is in the list before it is used, but inactive, and then takes up no room.
    if (!bolt->GetObject().IsActive()) continue;
    const Rect column = Column(*bolt);
    board = Union(board, column);
    EXPECT_TRUE(screen.Contains(column.Min()) && screen.Contains(column.Max()));
    EXPECT_LT(SizeOf(*bolt), 1 / 5.f);
    for (const Rect& control : controls) EXPECT_FALSE(Overlap(column, control));

    for (const Vec3 point : {bolt->BoltContainerBasePos(), bolt->PieceMoveWaypoint()}) {
      // A ray through the foot of the bolt and one through the waypoint of its nuts must both hit
      // this very bolt, or a tap there would reach a neighbour. A ray that hits nothing compares
      // as null and fails too.
      const auto hit = Raycast(Camera::Main()->ScreenPointToRay(OnScreen(point)));
      EXPECT_EQ(hit ? hit->object : nullptr, &bolt->GetObject());
    }
  }
  return board;
}

/// The screen's size, "use_under_ui" and "is_show_transparent_add_container".
using Setting = std::tuple<std::pair<int, int>, std::pair<float, float>>;

class EveryLayout : public testing::TestWithParam<Setting> {};

TEST_P(EveryLayout, FillsTheScreenAndKeepsClearOfItsEdgesAndControls) {
  const auto [size, switches] = GetParam();
  Game game({.board = "12|21|",
             .parameters = {{"use_under_ui", switches.first},
                            {"is_show_transparent_add_container", switches.second}},
             .screen = {size.first, size.second}});
  GameMasterModel& master = DBModel::I()->Game;

  for (const auto& layout : master.StagePosition.Values()) {
    SCOPED_TRACE(layout->PositionName);
    // The stage row is pointed at the next layout before the scene is loaded again, so that the
    // new scene is built from it.
    FindRow(master.Stage, &StageDTO::StageId, kPlainStage)->PositionId = layout->PositionId;
    Scenes::Load(GlobalSceneName::InGame);
    game.Step(2);
    // A layout's id is its slots per bolt times 100 plus its number of bolts, as 405 for four
    // slots and five bolts. This confirms that the layout under test is the one on the screen.
    ASSERT_EQ(Layout().ClearPieceCount * 100 + Layout().PieceContainerViews.size(),
              layout->PositionId);

    const std::vector<Rect> controls = Controls(game);
    // The title and at least three buttons must be found, or the overlap checks would pass for
    // want of anything to compare.
    ASSERT_GE(controls.size(), 4);
    ExpectInTheClear(controls);
    Layout().AddPieceContainer({});
    game.StepSeconds(1);  // the others slide aside
    const Vec2 filled = ExpectInTheClear(controls).Size() / Screen::Size();
    const bool isAtFullSize = SizeOf(*Layout().AddedContainerView()) > 1 / 8.f;
    // Keeping clear would be easy with a tiny board, so the board must also be large: bolts wider
    // than 1/8 of the mean side, or a board that fills over 88% of the width or 62% of the height.
    EXPECT_TRUE(isAtFullSize || filled.x > 0.88f || filled.y > 0.62f)
        << filled.x << " by " << filled.y;
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryLayout,
                         testing::Combine(testing::Values(std::pair(540, 960), std::pair(540, 1200),
                                                          std::pair(768, 1024)),
                                          testing::Values(std::pair(0.f, 0.f), std::pair(0.f, 1.f),
                                                          std::pair(1.f, 1.f))),
                         [](const auto& info) {
                           const auto& size = std::get<0>(info.param);
                           const auto& switches = std::get<1>(info.param);
                           return Format("{0}x{1}_{2}{3}", size.first, size.second,
                                         switches.first ? "Under" : "Over",
                                         switches.second ? "Transparent" : "Solid");
                         });

TEST(Layout, FollowsTheMasterRowsAndDetailsAndIgnoresSurplusRecords) {
  const auto edit = [](DBModel& db) {
    FindRow(db.Game.StagePosition, &StagePositionDTO::PositionId, 405)->StagePositionDetailId = 7;
    FindRow(db.Game.StagePosition, &StagePositionDTO::PositionId, 405)
        ->UseAutoCameraPositionAdjustMode = 0;
    // The rows change places: the short one goes to the back.
    for (const float z : {-4.f, 4.f, 99.f}) {
      auto& row = AppendRow(db.Game.StagePositionRow);
      row.PositionName = "405";
      row.PositionZ = z;
    }
    // Eight details for six places: number 1 is for the added bolt, 0 and 2 to 5 for the five
    // bolts of the board, and 6 and 7 are surplus. Place i stands at x = i before the bolt is
    // added and at -i afterwards, so each x tells which detail was used.
    for (int i = 0; i < 8; ++i) {
      auto& detail = AppendRow(db.Game.StagePositionDetail);
      detail.StagePositionDetailId = 7;
      detail.IsAddContainer = i == 1;
      detail.PositionX = i;
      detail.AfterAddPosX = -i;
    }
  };
  Game game({.board = "12|21|||", .edit = edit});
  const auto xs = [] {
    std::vector<float> all;
    for (const auto& bolt : Layout().AllContainers()) {
      if (bolt->GetObject().IsActive()) all.push_back(bolt->GetObject().Position().x);
    }
    return all;
  };
  // Three rows were appended, but the five bolts fill two of them and the one at 99 stays unused.
  EXPECT_THAT(Layout().Debug_GetRowContainerCounts(), ElementsAre(2, 3));
  EXPECT_THAT(xs(), ElementsAre(0, 2, 3, 4, 5));

  game.Press("AddBolt");
  game.StepSeconds(1);
  // The five bolts move to their second places, and the added one, listed last, stands at -1 from
  // detail 1.
  EXPECT_THAT(xs(), ElementsAre(0, -2, -3, -4, -5, -1));
  EXPECT_EQ(game.SettledBoard(), "12|21||||");
}

// A plate joins a bolt and the next one, which the layout may put at the start of the next row, and
// moves aside when a bolt is added: the plank must reach its partner there, not run on towards
// where a next bolt in the same row would stand.
class APlatesPlank : public testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(APlatesPlank, ReachesItsPartnerWhereverTheLayoutPutsIt) {
  const auto [board, joined] = GetParam();
  Game game({.board = board});
  // Both cases rest on a front row of three: bolts 0 and 1 then share a row, while 2 ends it and 3
  // begins the next.
  ASSERT_EQ(Layout().Debug_GetRowContainerCounts().front(), 3);
  // The second round goes on with the same game, so the plank is measured again after its bolts
  // have moved aside.
  for (const bool added : {false, true}) {
    SCOPED_TRACE(added ? "with the added bolt" : "");
    if (added) {
      game.Press("AddBolt");
      game.StepSeconds(1);
    }
    const auto& bolts = Layout().PieceContainerViews;
    const auto& own = *bolts[joined]->Model()->ContainPieces()[0]->View();
    const auto& partner = *bolts[joined + 1]->Model()->ContainPieces()[0]->View();
    ASSERT_TRUE(own.IsPlateShow());
    // The plank is made from its own nut to the next bolt in the row, and drawn out from there.
    const Object& plank = *own._plateScaleHolderOrigin->FindChild("Board");
    EXPECT_LT(glm::distance(plank.ToWorld(Vec3(0)), own.GetObject().Position()), 0.02f);
    // In the plank's own space the partner lies one bolt spacing to the right. Turning and
    // stretching the holder must bring that point to the partner's nut, even when it stands in
    // another row.
    EXPECT_LT(glm::distance(plank.ToWorld(kRight * kBoltSpacing), partner.GetObject().Position()),
              0.02f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    , APlatesPlank, testing::Values(std::pair("1-|2|3|4|5|6", 0), std::pair("1|2|3-|4|5|6", 2)),
    [](const auto& info) { return info.param.second == 0 ? "InOneRow" : "AcrossTwoRows"; });

TEST(CameraFit, EveryModeClosesInUntilAPointReachesTheViewport) {
  Driver driver;
  using enum CameraPositionAdjustMode;
  for (const CameraPositionAdjustMode mode : {FOV, Distance, OrthographicSize}) {
    auto& camera = driver.Spawn().Add<Camera>();
    camera.GetObject().SetPosition({0, 0, -20});
    camera.orthographic = mode == OrthographicSize;
    const CameraPositionAdjuster fit({0.1f, 0.2f, 0.8f, 0.7f}, {{1, 3, 0}, {-1, -3, 0}}, mode, {},
                                     4, 1, false);
    fit.AdjustCameraPosition(camera);
    // The two points lie 6 apart in height and 2 in width, so height sets the limit: the lower
    // point comes to rest on the viewport's lower edge at 0.2.
    EXPECT_NEAR(camera.WorldToViewportPoint({-1, -3, 0}).y, 0.2f, 0.002f);
    // A point behind the camera may not count as visible, even though it could project into the
    // viewport.
    EXPECT_FALSE(fit.IsVisible(camera, camera.GetObject().Position() - kForward));
  }
}

}  // namespace
}  // namespace pellow::test
