/*
 * Builds the battery and drives its look through an Animator. Each state turns its time into a
 * Pose, and Parts::Strike writes that pose to the shell, the charge and the two counts.
 * BatteryView receives the parts, among them the previous and the current count that the states
 * roll between.
 */
#include "templates/ingame/battery.h"

#include <cmath>

#include "templates/kit/kit.h"

namespace pellow::templates {
namespace {

constexpr Vec2 kSize{150, 70};

/// One moment of any of the states.
struct Pose {
  // The defaults are a full battery at rest with the current count showing, so a state names only
  // what differs.
  float charge = 1;
  float swap = 1;  ///< From the previous count at 0 to the current one at 1.
  float scale = 1;
  float tilt = 0;
};

struct Parts {
  Object& shell;
  Image& charge;
  Text& previous;
  Text& current;

  // Sets every property on each call, so nothing of an earlier state lingers after a change.
  void Strike(const Pose& pose) const {
    shell.SetLocalScale(pose.scale);
    shell.SetLocalRotation(Euler(0, 0, pose.tilt));
    charge.SetFillAmount(pose.charge);
    // The two counts stay one turn apart. At swap 0.5 they are at 0.5 and -0.5, where Roll gives
    // both an alpha of 1 - 2 * 0.5 = 0, so they are never visible together.
    Roll(previous, pose.swap);
    Roll(current, pose.swap - 1);
  }

  /// The counts turn like the wheel of a meter; at 0 one is in its window.
  static void Roll(Text& count, float turn) {
    count.SetAlpha(Clamp01(1 - 2 * std::abs(turn)));
    count.GetRect().SetAnchoredPosition({count.GetRect().AnchoredPosition().x, 36 * turn});
  }
};

void AddStates(Animator& animator, const Parts& parts) {
  const auto add = [&](const char* name, float duration, bool loops, auto poseAt) {
    // The pose holds its own copy of Parts, whose references lead to the scene's objects; the
    // caller's Parts is a temporary and is gone by then.
    animator.AddState(
        name,
        {.duration = duration, .pose = [=](float t) { parts.Strike(poseAt(t)); }, .loops = loops});
  };
  add("IdleZero", 1, false, [](float) { return Pose{.charge = 0}; });
  add("Idle", 1.6f, true, [](float t) { return Pose{.scale = 1 + 0.02f * std::sin(2 * kPi * t)}; });

  // The count jumps half a second in, when its sound plays.
  const Curve swap{{0.5f, 0}, {0.72f, 1, Ease::OutCubic}};
  const Curve pop{{0.3f, 1}, {0.52f, 0.92f}, {0.66f, 1.28f, Ease::OutQuad}, {1, 1, Ease::OutBack}};
  add("Up", 0.9f, false, [=](float t) { return Pose{1, swap.Evaluate(t), pop.Evaluate(t)}; });
  add("UpFromZero", 0.9f, false, [=](float t) {
    return Pose{Eased(Ease::InOutQuad, t / 0.55f), swap.Evaluate(t), pop.Evaluate(t)};
  });

  // It shudders, drains to nothing, and after a while shows again what is at stake.
  const Curve left{{0.14f, 1}, {0.38f, 0}, {0.88f, 0}, {1, 1}};
  // Used as the swap: when it falls to 0 the previous count rolls into the window, and at the end
  // the current one returns.
  const Curve shown{{0.28f, 1}, {0.38f, 0}, {0.88f, 0}, {1, 1}};
  const Curve shudder{{0.04f, 0}, {0.12f, 5}, {0.38f, 0}};
  add("ConfirmReset", 2.6f, true, [=](float t) {
    // With a count of 0 there is nothing to drain. The text is read on each frame, so a later
    // change of the count takes effect.
    if (parts.current.PlainText() == "0") return Pose{.charge = 0};
    return Pose{left.Evaluate(t), shown.Evaluate(t), 1, shudder.Evaluate(t) * std::sin(t * 110)};
  });
}

Object& AddThunder(Object& shell) {
  Object& thunder = Node(shell, "Thunder");
  Image& glow = Haze(thunder, "Glow", palette::kYellow.WithAlpha(0.2f), 24, 26, Stretch(-4));
  TweenAlpha(glow, 0.55f, 0.8f).SetEase(Ease::InOutSine).SetLoops(kEndless, LoopType::Yoyo);
  thunder.SetActive(false);
  return thunder;
}

}  // namespace

BatteryView& Battery(Object& parent, const Place& place) {
  Object& root = Node(parent, "Battery", place.OrSized(kSize));
  auto& view = root.Add<BatteryView>();

  // Strike overwrites the scale and rotation of the shell, so the place given by the caller is
  // kept on the root.
  Object& shell = Node(root, "Shell", Center({}, kSize));
  view._thunderEffect = AddThunder(shell);
  Haze(shell, "Shadow", palette::kNight.WithAlpha(0.35f), 20, 8, Stretch(0, 3, 0, -3));
  Box(shell, "Terminal", kWhite, 7, Right({3, 0}, {18, 28}));
  Box(shell, "Case", kWhite, 20);
  Box(shell, "Empty", palette::kInk, 14, Stretch(6));
  Image& charge = Box(shell, "Charge", kWhite, 14, Stretch(6));
  charge.SetGradient({palette::kGold.top, palette::kGold.bottom});
  Icon(shell, "lightning", Center({-32, 0}, {36, 36}));

  const LabelStyle digits = kCaption.Sized(40);
  view._prevCount = Label(shell, "Previous", "0", digits, Center({20, 0}, {70, 54}));
  view._currentCount = Label(shell, "Count", "0", digits, Center({20, 0}, {70, 54}));
  view._anim = root.Add<Animator>();
  AddStates(*view._anim, {shell, charge, *view._prevCount, *view._currentCount});
  return view;
}

}  // namespace pellow::templates
