/*
 * Builds a scene with a half-round dial of multipliers, the coins at stake and two buttons, and
 * hands the finished panel to a DemoScene. The shares, multipliers and colours in kCells feed both
 * the lists of the RouletteView and the dividers drawn over the dial, so one table keeps them in
 * step. Places on the dial are measured from its hub, the middle of its lower edge, and OnArc
 * turns a share of the half circle into such a place.
 */
#include "templates/debug/roulette_scene.h"

#include <cmath>

#include "debug/roulette/roulette_panel.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "foundation/const.h"
#include "foundation/resource.h"
#include "templates/art/catalogue.h"
#include "templates/kit/kit.h"

namespace pellow::templates {
namespace {

using namespace QX::Roulette;

struct Cell {
  float percent, multiplier;
  uint32_t color;
};

// The percentages have to add up to 100, as 22 + 20 + 16 + 20 + 22 does, because AddDividers takes
// the running sum as a fraction of the whole half circle.
constexpr Cell kCells[] = {
    {22, 2, 0x2F9BFF}, {20, 3, 0x48CC30}, {16, 5, 0xFF3B5F}, {20, 3, 0x48CC30}, {22, 2, 0x2F9BFF}};

// The dial's sprites are drawn to these measures.
constexpr float kRadius = 236, kInnerRadius = 100, kBulbRadius = 256;
// The box of a half disc: as wide as the full circle and as high as its radius, with the hub at
// the middle of the lower edge.
constexpr Vec2 kCellSize{2 * kRadius, kRadius};
constexpr int kBulbs = 13;

/// From the hub; `fraction` runs from the left end of the dial to the right one.
Vec2 OnArc(float fraction, float radius) {
  // Fraction 0 gives (-radius, 0), 0.5 gives (0, radius) at the top, and 1 gives (radius, 0). The
  // minus sign makes it run clockwise.
  return radius * Vec2(-std::cos(kPi * fraction), std::sin(kPi * fraction));
}

Image& FillRadially(Object& object, const std::string& sprite) {
  auto& image = object.Add<Image>(SpriteNamed(sprite));
  image.SetFillMethod(FillMethod::Radial180);
  return image;
}

void BuildCell(Object& root) {
  Put(root, Center({}, kCellSize));
  FillRadially(root, "dial_cell");
  // The lit copy lies over the plain one and starts switched off. Both use the same kind of fill,
  // so equal fill amounts make them cover the same sector.
  FillRadially(Node(root, "On"), "dial_cell_lit").GetObject().SetActive(false);
}

void BuildMultiplier(Object& root) {
  Put(root, Center({}, {96, 70}));
  root.Add<Text>("", kTitle.Sized(46).Outlined(palette::kNavy, 4).text);
}

/// They also hide the edges of the fills, which are cut without smoothing.
void AddDividers(Object& hub) {
  float reached = 0;
  // The last cell is left out because its far edge is the end of the dial. The others put dividers
  // at 0.22, 0.42, 0.58 and 0.78; the first is turned by -180 * 0.22 = -39.6 degrees, which lines
  // its long side up with the radius there.
  for (const Cell& cell : std::span(kCells).first(std::size(kCells) - 1)) {
    reached += cell.percent / 100;
    Box(hub, "Divider", palette::kNavy, 2,
        Center(OnArc(reached, (kRadius + kInnerRadius) / 2), {kRadius - kInnerRadius + 4, 6}))
        .GetObject()
        .SetLocalRotation(Euler(0, 0, -180 * reached));
  }
}

/// A light runs round the rim.
void AddBulbs(Object& hub) {
  std::vector<Image*> glows;
  for (int i = 0; i < kBulbs; ++i) {
    // Dividing by kBulbs - 1 puts the first and the last bulb exactly on the two ends, with 180 /
    // 12 = 15 degrees between neighbours.
    Object& bulb = Node(hub, "Bulb", Center(OnArc(i / (kBulbs - 1.f), kBulbRadius), {18, 18}));
    Box(bulb, "Socket", palette::kGold.lip, 99, Stretch(-2));
    Box(bulb, "Glass", Color::Hex(0xFFF3B8), 99);
    glows.push_back(&Icon(bulb, "glow", Center({}, {58, 58})));
  }
  const auto chase = [glows](float t) {
    // Every third bulb shares a phase. At t = 0 bulbs 0, 3, 6, 9 and 12 are brightest, at t = 1/3
    // their right-hand neighbours are, so the light moves to the right. Negative cosines are
    // clamped to dark, and t = 1 equals t = 0, so the loop has no jump.
    for (int i = 0; i < kBulbs; ++i) glows[i]->SetAlpha(Clamp01(std::cos(2 * kPi * (t - i / 3.f))));
  };
  hub.Add<Animator>().AddState("Chase", {.duration = 0.9f, .pose = chase, .loops = true});
}

RouletteView& Dial(Object& parent, Vec2 hubAt) {
  // A place gives the centre of the box, so half the radius is added to bring the middle of its
  // lower edge to hubAt.
  Object& dial = Node(parent, "Dial", Center(hubAt + Vec2(0, kRadius / 2), kCellSize));
  auto& view = dial.Add<RouletteView>();
  view._rouletteObj = dial;
  view._rateCellObj = std::make_shared<Template>("Cell", BuildCell);
  view._textMagnificationObj = std::make_shared<Template>("Multiplier", BuildMultiplier);
  view._colorList.clear();
  for (const Cell& cell : kCells) {
    view._magnifyRateList.push_back({cell.percent, cell.multiplier});
    view._colorList.push_back(Color32::From(Color::Hex(cell.color)));
  }

  Icon(dial, "dial_frame", Bottom({0, 100}));
  // The order of the children is the order of drawing: the trim has to follow the cells to cover
  // their cut edges, and the multipliers and the arrow come after it to stay on top.
  view._cellParentTrn = Node(dial, "Cells");
  Object& trim = Node(dial, "Trim", Bottom({}));
  AddDividers(trim);
  AddBulbs(trim);
  view._bonusRouletteParentTrn = Node(dial, "Multipliers");

  Object& hub = Node(dial, "Hub", Bottom({}));
  view._arrowTrn = Node(hub, "Arrow", Center());
  Icon(*view._arrowTrn, "dial_arrow", Center({0, 50}));
  return view;
}

/// The coins at stake, in front of slowly turning rays.
void AddCoins(Object& parent, Vec2 at) {
  Object& heap = Node(parent, "Coins", Center(at));
  Object& rays = Icon(heap, "rays", Center({}, {520, 520}), kWhite.WithAlpha(0.4f)).GetObject();
  // A full turn ends in the pose it began with, so the endless loop shows no seam.
  TweenLocalEuler(rays, Vec3(0), {0, 0, -360}, 24).SetEase(Ease::Linear).SetLoops(kEndless);
  for (const float side : {-1.f, 1.f}) {
    Icon(heap, "coin", Center({side * 72, -16}, {96, 96}))
        .GetObject()
        .SetLocalRotation(Euler(0, 0, -side * 16));
    Icon(heap, "sparkle", Center({side * 128, 40 + side * 14}, {38, 38}));
  }
  Object& coin = Icon(heap, "coin", Center({}, {136, 136})).GetObject();
  TweenScale(coin, 1.07f, 0.7f).SetEase(Ease::InOutSine).SetLoops(kEndless, LoopType::Yoyo);
}

void AddButtons(RoulettePanel& panel, Object& parent) {
  const ButtonParts reward =
      ChunkyButton(parent, "Reward", {.tone = palette::kGreen, .text = "+0", .icon = "coin"},
                   Center({0, -300}, {320, 120}));
  panel._rewardBtn = reward.button;
  panel._rewardBtnText = reward.label;

  const ButtonParts close = LinkButton(parent, "Close", "", Center({0, -420}, {400, 70}), kWhite);
  close.label->SetStyle(kCaption.Sized(32).text);
  panel._closeBtn = close.button;
  panel._closeBtnText = close.label;
}

void CelebrateOn(Stream<> win, Object& parent) {
  auto& confetti = Node(parent, "Confetti", Center({0, -100}))
                       .Add<ParticleSystem>(
                           ParticleSettings{.burst = 70,
                                            .coneAngle = 55,
                                            .speed = {600, 1700},
                                            .lifetime = {1.6f, 2.6f},
                                            .gravityModifier = 60,
                                            .drag = 2.4f,
                                            .colors = {kPieceColors.begin(), kPieceColors.end()},
                                            .size = {10, 16},
                                            .aspect = 1.6f,
                                            .spin = {-240, 240},
                                            .flutter = {240, 620}});
  // The subscription is tied to the particle system itself, so the handler does not outlive what
  // it refers to.
  win.Subscribe(confetti, [&confetti] { confetti.Play(); });
}

}  // namespace

void BuildRouletteScene(Object& scene) {
  scene.AddChild("Camera").Add<Camera>().isMain = true;
  Object& screen = ScreenCanvas(scene, "Screen", Order::Hud);
  const auto backdrop = QXResource::LoadSprite(JoinPath(Const::BackgroundSpritePath, "Studio"));
  Picture(screen, "Backdrop", backdrop, Stretch()).SetFit(ImageFit::Cover);

  Object& root = Node(screen, "Panel");
  auto& panel = root.Add<RoulettePanel>();
  AddCoins(root, {0, 236});
  Ribbon(root, "Headline", "Bonus!", Band(420, 124, -30));
  // The hub at -142 puts the rim at 94, while the rays reach down to 236 - 260 = -24. The dial is
  // added after the coins so that it covers that overlap.
  panel._roulette = Dial(root, {0, -142});
  AddButtons(panel, root);
  CelebrateOn(panel.OnClickRouletteRewardBtn(), root);

  FadeIn(scene);
  scene.AddChild("Demo").Add<DemoScene>()._roulettePanel = panel;
}

}  // namespace pellow::templates
