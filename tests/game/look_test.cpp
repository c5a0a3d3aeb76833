// What the player sees: a board as the game's own GL programs draw it in a real window, held beside
// the picture that the renderer's twin without GL draws of the same board, and the edges on it.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/still.h"
#include "engine/ui/image.h"
#include "game/twin.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "puzzle/view/piece_container_view.h"
#include "puzzle/view/piece_view.h"
#include "puzzle/view/stage_position_view.h"
#include "support/oklab.h"

namespace pellow::test {
namespace {

using Rozev::SortPuzzle::PieceContainerView;
using Rozev::SortPuzzle::PieceView;

Vec3 Lab(glm::ivec3 rgb) { return OkLab(rgb); }

Vec3 Lab(uint32_t rgb) { return Lab(glm::ivec3(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255)); }

float Percentile(std::vector<float> values, float share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, size_t(share * values.size()))];
}

/// What the twin draws of the board on its screen, and what each pixel of that shows.
struct TwinBoard {
  enum class Kind { Ground, Piece, Bolt };

  glm::ivec2 size;
  std::vector<Vec3> lab;      ///< Of each pixel from the top left.
  std::vector<int> shown;     ///< The part, or -1 for the ground.
  std::vector<Kind> kinds;    ///< Of each part.
  std::vector<bool> resting;  ///< Of each part: no shine, no move on the first step of the guide.
  Rect hand;                  ///< The guiding finger and its ring, from the top left.

  /// `still` are the pieces that stay where they are during the first move.
  explicit TwinBoard(Game& twin, const std::set<const PieceView*>& still,
                     const PieceContainerView* pointedAt)
      : size(Screen::Size()) {
    // Each part is veiled as far as the grey-out of the camera that draws it.
    const DrawList list = BuildDrawList();
    const auto greyOutOf = [&](const MeshRenderer& renderer) {
      for (const CameraPass& pass : list.passes) {
        for (const MeshBatch& batch : pass.opaque) {
          if (batch.mesh != renderer.mesh) continue;
          for (const MeshInstance& instance : batch.instances) {
            if (instance.localToWorld == renderer.GetObject().LocalToWorld()) return pass.greyOut;
          }
        }
      }
      return 0.f;
    };
    std::vector<StillPart> parts;
    TexturePtr ground;
    MeshRenderer::ForEach([&](const MeshRenderer& renderer) {
      if (!renderer.mesh || !renderer.IsLive()) return;
      const PieceView* piece = renderer.GetObject().FindAbove<PieceView>();
      for (const MaterialPtr& material : renderer.materials) {
        if (!material) continue;
        if (material->shading == Shading::Backdrop) ground = material->texture;
        if (material->shading != Shading::Lit) continue;
        parts.push_back({.mesh = renderer.mesh,
                         .material = material,
                         .placement = renderer.GetObject().LocalToWorld(),
                         .greyOut = greyOutOf(renderer)});
        kinds.push_back(material->castsShadow ? Kind::Piece : Kind::Bolt);
        // The guide's ring pulses over the bolt that it points at.
        const auto* bolt = renderer.GetObject().FindAbove<PieceContainerView>();
        resting.push_back(piece ? still.contains(piece) : bolt != pointedAt);
      }
    });
    // The stage's background, or a theme's floor over it.
    const Object& background = twin.Find("Background");
    if (!ground && background.IsActiveInTree()) {
      const SpritePtr& sprite = background.Get<Image>().GetSprite();
      if (sprite) ground = sprite->texture;
    }
    if (!ground) throw std::runtime_error("the board has no ground");
    const Camera& camera = *Camera::Main();
    const Texture picture = RenderView(parts, camera.ViewMatrix(), camera.ProjectionMatrix(), size,
                                       *ground, list.passes.front().greyOut, &shown);
    for (size_t i = 0; i < picture.pixels.size(); i += 4) {
      lab.push_back(
          Lab(glm::ivec3(picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2])));
    }
    const Rect glove =
        RectTransform::Of(twin.Find("Hand").FindBelow<Image>()->GetObject()).ScreenRect();
    hand = Rect::Between(
        {glove.Min().x - glove.width * 0.4f, size.y - glove.Max().y},
        {glove.Max().x + glove.width * 0.4f, size.y - glove.Min().y + glove.height * 0.6f});
  }

  Kind KindAt(glm::ivec2 pixel) const {
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= size.x || pixel.y >= size.y) return Kind::Ground;
    const int part = shown[pixel.y * size.x + pixel.x];
    return part < 0 ? Kind::Ground : kinds[part];
  }
  /// Whether every pixel within `reach` shows the same resting part as this one.
  bool Inside(glm::ivec2 pixel, int reach) const {
    const int part = shown[pixel.y * size.x + pixel.x];
    if (part < 0 || !resting[part]) return false;
    for (int y = -reach; y <= reach; ++y) {
      for (int x = -reach; x <= reach; ++x) {
        const glm::ivec2 at = pixel + glm::ivec2(x, y);
        if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) return false;
        if (shown[at.y * size.x + at.x] != part) return false;
      }
    }
    return true;
  }
  bool Near(glm::ivec2 pixel, Kind kind, int reach) const {
    for (int y = -reach; y <= reach; ++y) {
      for (int x = -reach; x <= reach; ++x) {
        if (KindAt(pixel + glm::ivec2(x, y)) == kind) return true;
      }
    }
    return false;
  }
  bool Hidden(glm::ivec2 pixel) const { return hand.Contains(Vec2(pixel)); }

  /// Every pixel for which `is` holds.
  std::vector<glm::ivec2> Where(const std::function<bool(glm::ivec2)>& is) const {
    std::vector<glm::ivec2> pixels;
    for (int y = 2; y + 2 < size.y; ++y) {
      for (int x = 2; x + 2 < size.x; ++x) {
        if (!Hidden({x, y}) && is({x, y})) pixels.push_back({x, y});
      }
    }
    return pixels;
  }
};

/// The real picture, held still for long enough that nothing on the board is moving.
std::vector<uint32_t> AtRest(const Computer& computer, Process& game,
                             const std::vector<glm::ivec2>& board) {
  using Clock = std::chrono::steady_clock;
  std::vector<uint32_t> last;
  Clock::time_point since = Clock::now();
  Computer::Await(game, "the board at rest", [&] {
    std::vector<uint32_t> picture = computer.desktop.Picture();
    const bool same = !last.empty() && std::ranges::all_of(board, [&](glm::ivec2 p) {
      const size_t at = p.y * computer.desktop.Size().x + p.x;
      return picture[at] == last[at];
    });
    if (!same) since = Clock::now();
    last = std::move(picture);
    return Clock::now() - since > std::chrono::seconds(1);
  });
  return last;
}

// Every look test before this one drew through the twin, so the picture that a player gets could
// drift from it while they stayed green. On stage 1 as a new player meets it: the nuts and bolts in
// the window have the twin's colours; each nut is set apart from its ground, and from nothing else,
// by a soft shadow on the ground alone; and the sparkles of a seated nut and a finished bolt fly
// over the nuts without a dark ring.
TEST(RealGame, DrawsTheBoardAsItsTwinDoesWithEveryNutApartFromItsGroundAlone) {
  Game twin({.screen = Computer::kScreen});
  twin.WaitForInput();
  twin.StepUntil([&] { return twin.IsVisible("Hand"); });
  twin.StepSeconds(3);  // The grey-out of the guide comes in.
  const std::vector<Vec2> firstMove{twin.BoltPoint(1), twin.BoltPoint(0)};
  // The top nuts shine for the hint now and then, and the middle one leaves with the first move.
  std::set<const PieceView*> still;
  for (const auto& bolt : twin.Puzzle().Model()->PieceContainers) {
    const auto& pieces = bolt->ContainPieces();
    for (int slot = 0; slot + 1 < bolt->Count(); ++slot) still.insert(&*pieces[slot]->View());
  }
  const TwinBoard board(twin, still,
                        &*World::FindFirst<StagePositionView>()->AllContainers().at(1));
  using Kind = TwinBoard::Kind;
  const auto lightness = [&](const std::vector<uint32_t>& picture, glm::ivec2 p) {
    return Lab(picture[p.y * board.size.x + p.x]).x;
  };
  const auto twinLightness = [&](glm::ivec2 p) { return board.lab[p.y * board.size.x + p.x].x; };

  const std::vector<glm::ivec2> interiors =
      board.Where([&](glm::ivec2 p) { return board.Inside(p, 2); });
  const std::vector<glm::ivec2> nutInteriors = board.Where(
      [&](glm::ivec2 p) { return board.Inside(p, 3) && board.KindAt(p) == Kind::Piece; });
  // The ground beside a nut, away from any bolt, and the nut's own pixels there.
  const std::vector<glm::ivec2> besideNuts = board.Where([&](glm::ivec2 p) {
    return board.KindAt(p) == Kind::Ground && board.Near(p, Kind::Piece, 1) &&
           !board.Near(p, Kind::Bolt, 3);
  });
  const std::vector<glm::ivec2> nutRims = board.Where([&](glm::ivec2 p) {
    return board.KindAt(p) == Kind::Piece && board.Near(p, Kind::Ground, 1) &&
           !board.Near(p, Kind::Bolt, 3);
  });
  const std::vector<glm::ivec2> openGround = board.Where([&](glm::ivec2 p) {
    return board.KindAt(p) == Kind::Ground && board.Near(p, Kind::Piece, 12) &&
           !board.Near(p, Kind::Piece, 6) && !board.Near(p, Kind::Bolt, 6);
  });
  // Where a nut meets its bolt: the shaft in its hole, the base under it.
  const std::vector<glm::ivec2> seams = board.Where([&](glm::ivec2 p) {
    return board.KindAt(p) != Kind::Ground && board.Near(p, Kind::Piece, 2) &&
           board.Near(p, Kind::Bolt, 2) && !board.Near(p, Kind::Ground, 2);
  });
  ASSERT_GT(interiors.size(), 2000u);
  ASSERT_GT(besideNuts.size(), 200u);
  ASSERT_GT(seams.size(), 100u);

  const Computer computer(PELLOW_GAME);
  auto game = computer.Start();
  Computer::Await(*game, "the first stage", [&] { return computer.CountEvents("Start:0001") > 0; });
  const std::vector<uint32_t> real = AtRest(computer, *game, interiors);

  std::vector<float> apart;
  for (const glm::ivec2 p : interiors) {
    apart.push_back(
        glm::distance(Lab(real[p.y * board.size.x + p.x]), board.lab[p.y * board.size.x + p.x]));
  }
  EXPECT_LT(Percentile(apart, 0.5f), 0.03f) << "the nuts and bolts are not the twin's colours";
  EXPECT_LT(Percentile(apart, 0.9f), 0.06f) << "the nuts and bolts are not the twin's colours";

  std::vector<float> beside, besideTwin, rims, rimsTwin, open;
  for (const glm::ivec2 p : besideNuts) {
    beside.push_back(lightness(real, p));
    besideTwin.push_back(twinLightness(p));
  }
  for (const glm::ivec2 p : nutRims) {
    rims.push_back(lightness(real, p));
    rimsTwin.push_back(twinLightness(p));
  }
  for (const glm::ivec2 p : openGround) open.push_back(lightness(real, p));
  EXPECT_LT(Percentile(beside, 0.5f), Percentile(open, 0.1f) - 0.12f) << "no shadow beside a nut";
  EXPECT_NEAR(Percentile(beside, 0.5f), Percentile(besideTwin, 0.5f), 0.05f);
  EXPECT_NEAR(Percentile(rims, 0.5f), Percentile(rimsTwin, 0.5f), 0.05f) << "a line on the nut";

  int darkerSeams = 0;
  for (const glm::ivec2 p : seams) darkerSeams += lightness(real, p) < twinLightness(p) - 0.2f;
  EXPECT_LT(darkerSeams, int(seams.size() / 10)) << "a dark ring between a nut and its bolt";

  // The first move seats a nut on the left bolt, which it finishes: sparkles fly over the nuts
  // that stay, which must keep their own colours around them.
  std::vector<float> before;
  for (const glm::ivec2 p : nutInteriors) before.push_back(lightness(real, p));
  int sparkleFrames = 0, frames = 0, mostDarkened = 0;
  computer.desktop.Click(firstMove);
  Computer::Await(*game, "sparkles over the nuts", [&] {
    const std::vector<uint32_t> frame = computer.desktop.Picture();
    int sparkling = 0, darkened = 0;
    for (size_t i = 0; i < nutInteriors.size(); ++i) {
      const float now = lightness(frame, nutInteriors[i]);
      sparkling += now > before[i] + 0.2f;
      darkened += now < 0.2f && before[i] > 0.25f;
    }
    ++frames;
    mostDarkened = std::max(mostDarkened, darkened);
    sparkleFrames += sparkling > 4;
    return sparkleFrames >= 1;
  });
  EXPECT_LE(mostDarkened, 3) << "a dark ring around a sparkle";
  EXPECT_EQ(computer.Close(*game), 0);
  EXPECT_EQ(game->Errors(), "");
}

}  // namespace
}  // namespace pellow::test
