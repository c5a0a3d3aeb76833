/*
 * Builds the start banner, the confetti and the touch marker, and fills the fields of the views
 * that control them. The scene-level builders each open a canvas of their own, while
 * AddConfettiBurst only adds a node to a given parent. All the particles get their common look
 * from Confetti, and each caller chooses amount, speed, lifetime and fall. The banner moves by a
 * single animator state that poses its strip and its line together.
 */
#include "templates/ingame/flourishes.h"

#include "ingame/finger_canvas.h"
#include "templates/art/catalogue.h"
#include "templates/ingame/battery.h"
#include "templates/kit/kit.h"

namespace pellow::templates {
namespace {

/// In canvas units; the engine's gravity is that of a world measured in metres.
ParticleSettings Confetti(ParticleSettings settings) {
  // These fields overwrite whatever the caller has set in them; only the remaining ones are the
  // caller's to choose.
  settings.colors = {kPieceColors.begin(), kPieceColors.end()};
  settings.size = {10, 16};
  settings.aspect = 1.6f;
  settings.spin = {-240, 240};
  settings.flutter = {240, 620};
  settings.fade = 0.2f;
  return settings;
}

/// A volley from each lower corner as the confetti begins.
void AddCannon(Object& shower, float side) {
  // The place is relative to the shower, which sits at the top edge, hence the -900. The direction
  // leans against `side`, so each cannon fires up and towards the middle. As a child of the shower
  // it goes off whenever the shower becomes active.
  Node(shower, "Cannon", Center({side * 340, -900}))
      .Add<ParticleSystem>(Confetti({.burst = 40,
                                     .playsOnEnable = true,
                                     .direction = glm::normalize(Vec3(-side * 0.42f, 1, 0)),
                                     .coneAngle = 20,
                                     .speed = {900, 2300},
                                     .lifetime = {2.2f, 3.4f},
                                     .gravityModifier = 62,
                                     .drag = 2.2f}));
}

/// Keeps a label as wide as its text, so that what stands beside it stays close.
class Snug : public Component {
  // Runs on each frame because the text can change at any time. A text 200 wide gives 216, and
  // from 364 on the width stays at 380, the size the label is created with. The height is passed
  // back unchanged, which needs a label that is not stretched by its anchors.
  void OnFrame() override {
    auto& label = GetObject().Get<Text>();
    label.GetRect().SetSizeDelta(
        {std::min(label.PreferredSize().x + 16, 380.f), label.GetRect().Size().y});
  }
};

}  // namespace

StartEffectCutInView& AddStartBanner(Object& scene) {
  Object& banner =
      Node(ScreenCanvas(scene, "Banner", Order::Banner), "StartBanner", Band(60, 132, -40));
  banner.SetLocalRotation(Euler(0, 0, 2.5f));
  auto& view = banner.Add<StartEffectCutInView>();
  auto& group = banner.Add<CanvasGroup>();
  // The banner crosses the board, and touches have to pass through it.
  group.BlocksPointer = false;

  Object& strip = Node(banner, "Strip");
  Haze(strip, "Shadow", palette::kNight.WithAlpha(0.4f), 0, 18, Stretch(0, 10, 0, -12));
  view._bar = Box(strip, "Bar", palette::kBlue.bottom, 0);
  // The gradient is only white and light grey: it shades the bar and leaves the hue to the bar's
  // colour, which can then change without a new gradient.
  view._bar->SetGradient({kWhite, Color::Hex(0xCCCCD8)});
  Box(strip, "Gloss", kWhite.WithAlpha(0.4f), 0, TopBand(-3, 6));
  Box(strip, "Lip", palette::kNight.WithAlpha(0.3f), 0, BottomBand(5, 10));
  view._randomBarColors = {palette::kBlue.bottom, palette::kGreen.bottom, palette::kRed.bottom,
                           palette::kPurple.bottom};

  Object& line = Row(banner, "Line", 16, Stretch(0, 0, 0, 6));
  view._layoutGroup = line.Get<StackLayout>();
  view._stageNumText = Label(line, "Stage", "", kDisplay, Center({}, {380, 110}));
  view._stageNumText->GetObject().Add<Snug>();
  view._batteryView = Battery(line, Center({}, {170, 70}));

  // It has left the board by the time the last nut has landed on it.
  const Curve open{{0, 0}, {0.16f, 1, Ease::OutBack}, {0.84f, 1}, {1, 0, Ease::InCubic}};
  // The line rushes in from the left, drifts slowly from -10 to 10 while it is read, and rushes
  // out to the right. It is out at 0.95 of 1.35 seconds, about 1.28, just before the strip has
  // closed at 1.
  const Curve slide{{0.04f, -700},
                    {0.28f, -10, Ease::OutCubic},
                    {0.76f, 10, Ease::Linear},
                    {0.95f, 700, Ease::InCubic}};
  view._animator = banner.Add<Animator>();
  view._animator->AddState("Sweep",
                           {.duration = 1.35f, .pose = [=, &strip, &line, &group](float t) {
                              // Only the height is scaled, so the strip opens and shuts like a
                              // slit at full width.
                              strip.SetLocalScale({1, open.Evaluate(t), 1});
                              RectTransform::Of(line).SetAnchoredPosition({slide.Evaluate(t), 3});
                              // The strip ends with no height, but the line is merely moved aside,
                              // so the whole group is hidden on the last pose.
                              group.Alpha = t < 1 ? 1 : 0;
                            }});
  return view;
}

ConfettiView& AddConfetti(Object& scene) {
  Object& canvas = ScreenCanvas(scene, "Confetti", Order::Confetti);
  auto& view = canvas.Add<ConfettiView>();

  Object& shower = Node(canvas, "Shower", Top({0, 30}));
  // At 13 pieces a second that live 4.5 to 6.5 seconds, about 58 to 85 are in the air once the
  // shower has settled. The box spreads their start over a width of 860, above the top edge.
  view._shower = shower.Add<ParticleSystem>(Confetti({.rate = 13,
                                                      .loops = true,
                                                      .playsOnEnable = true,
                                                      .box = {860, 0, 0},
                                                      .direction = -kUp,
                                                      .coneAngle = 50,
                                                      .speed = {120, 420},
                                                      .lifetime = {4.5f, 6.5f},
                                                      .gravityModifier = 22,
                                                      .drag = 1.1f}));
  AddCannon(shower, -1);
  AddCannon(shower, 1);

  // Unlike the cannons, the blasts do not play when enabled; they wait until they are told to.
  const ParticleSettings blast = Confetti({.burst = 30,
                                           .speed = {250, 800},
                                           .lifetime = {1.3f, 2.2f},
                                           .gravityModifier = 55,
                                           .drag = 3});
  for (int i = 0; i < 3; ++i) {
    view._blasts.push_back(Node(canvas, "Blast", Center()).Add<ParticleSystem>(blast));
  }
  return view;
}

void AddConfettiBurst(Object& parent) {
  // Playing on enable is what ties the burst to its parent: it fires again each time the parent is
  // switched on.
  Node(parent, "Burst", Center())
      .Add<ParticleSystem>(Confetti({.burst = 70,
                                     .playsOnEnable = true,
                                     .speed = {500, 1500},
                                     .lifetime = {1.8f, 3},
                                     .gravityModifier = 45,
                                     .drag = 3}));
}

void AddFingerCanvas(Object& scene, bool isDeveloperRun) {
  Object& canvas = ScreenCanvas(scene, "FingerCanvas", Order::Developer);
  auto& finger = canvas.Add<FingerCanvas>();
  finger._canvas = canvas.Get<Canvas>();
  // The marker is handed over as a rect, since only its place has to follow the pointer.
  finger._touchPoint = Icon(canvas, "ring", Center({}, {44, 44}), kWhite.WithAlpha(0.6f)).GetRect();
  finger._isDeveloperRun = isDeveloperRun;
}

}  // namespace pellow::templates
