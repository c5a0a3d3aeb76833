/*
 * Plays a short animation in which three bolts each receive their fourth and last nut.
 * AddSortingShow lays out the bolts and all the nuts at once, then strings the moves into one
 * sequence that runs from the right bolt to the left. Each landing calls Crown, which adds a cap
 * and sparks. With the opening pause the moves last 0.25 + 0.7 + 0.7 + 0.48 = 2.13 seconds, which
 * has to stay within the clip's length.
 */
#include <array>

#include "templates/art/catalogue.h"
#include "templates/kit/kit.h"
#include "templates/platform/platform_screens.h"

namespace pellow::templates {
namespace {

constexpr int kBolts = 3, kTopSlot = 3;
constexpr float kSpacing = 196, kSlotHeight = 57, kFloor = -130, kHover = 210;
constexpr std::array kBoltColors{kPieceColors[3], kPieceColors[0], kPieceColors[2]};

Vec2 Above(int bolt, float height) { return {(bolt - 1) * kSpacing, height}; }
// The slots of a bolt lie at heights -94, -37, 20 and 77, from slot 0 up to kTopSlot.
Vec2 Slot(int bolt, int slot) { return Above(bolt, kFloor + 36 + slot * kSlotHeight); }

/// From back to front. A nut is two pictures, with the shafts between them.
struct Planes {
  Object &bases, &backs, &shafts, &fronts, &effects;
};

struct Nut {
  Ref<RectTransform> back, front;

  // One tween drives both halves, so they can't drift apart. The lambda copies the nut, because
  // the caller's own is gone by the time the tween runs.
  Tween Move(Vec2 from, Vec2 to, float duration, Ease ease) const {
    const auto place = [nut = *this](Vec2 at) {
      nut.back->SetAnchoredPosition(at);
      nut.front->SetAnchoredPosition(at);
    };
    return TweenBetween(front, from, to, duration, place).SetEase(ease);
  }
};

Nut AddNut(const Planes& planes, Color color, Vec2 at) {
  const Place place = Center(at, {156, 116});
  Image& front = Icon(planes.fronts, "clip_nut_front", place, color);
  Icon(front.GetObject(), "clip_nut_gloss", Stretch());
  return {Icon(planes.backs, "clip_nut_back", place, color).GetRect(), front.GetRect()};
}

/// The cap pops on, and sparks fly.
void Crown(Object& effects, int bolt) {
  const Vec2 top = Slot(bolt, kTopSlot) + Vec2(0, 53);
  Object& cap = Icon(effects, "clip_cap", Center(top, {92, 84})).GetObject();
  cap.SetLocalScale(0.5f);
  TweenScale(cap, 1, 0.25f).SetEase(Ease::OutBack).SetUnscaled();

  for (int i = 0; i < 7; ++i) {
    // The angle is measured from straight up, in steps of 36 degrees from -108 to 108, so no spark
    // flies straight down. Even sparks are large and yellow, odd ones small and white.
    const float angle = kPi * (i - 3) / 5, size = i % 2 ? 34 : 48;
    Image& spark =
        Icon(effects, "sparkle", Center(top, Vec2(size)), i % 2 ? kWhite : palette::kYellow);
    const Vec2 away = top + 115.f * Vec2(std::sin(angle), std::cos(angle));
    TweenAnchoredPosition(spark.GetRect(), away, 0.55f).SetEase(Ease::OutCubic).SetUnscaled();
    TweenScale(spark.GetObject(), 0, 0.55f).SetEase(Ease::InCubic).SetUnscaled();
  }
}

}  // namespace

void AddSortingShow(Object& stage) {
  // Braces evaluate from left to right, so the planes are created, and stacked, in this order.
  const Planes planes{Node(stage, "Bases"), Node(stage, "Backs"), Node(stage, "Shafts"),
                      Node(stage, "Fronts"), Node(stage, "Effects")};
  for (int bolt = 0; bolt < kBolts; ++bolt) {
    Icon(planes.bases, "clip_base", Center(Above(bolt, kFloor - 6), {184, 92}));
    Icon(planes.shafts, "clip_shaft", Center(Above(bolt, kFloor + 134), {54, 280}));
    for (int slot = 0; slot < kTopSlot; ++slot) AddNut(planes, kBoltColors[bolt], Slot(bolt, slot));
  }

  // Each bolt's last nut waits on the bolt to its left; the first one's comes in from outside.
  const Sequence show(stage);
  show.AppendInterval(0.25f);
  // Right to left matters: a bolt's top slot holds its neighbour's nut until that nut has moved
  // on. Bolt 2 takes its nut from bolt 1, which then has room for the one from bolt 0.
  for (int bolt = kBolts - 1; bolt >= 0; --bolt) {
    const Vec2 lifted = Above(bolt > 0 ? bolt - 1 : -2, kHover), over = Above(bolt, kHover);
    const Vec2 start = bolt > 0 ? Slot(bolt - 1, kTopSlot) : lifted;
    const Nut nut = AddNut(planes, kBoltColors[bolt], start);
    // Bolt 0's nut starts in the air at x = -588, so it has no lift to make.
    if (start != lifted) show.Append(nut.Move(start, lifted, 0.22f, Ease::OutSine));
    show.Append(nut.Move(lifted, over, 0.28f, Ease::InOutSine))
        .Append(nut.Move(over, Slot(bolt, kTopSlot), 0.2f, Ease::InSine))
        .AppendCallback([&effects = planes.effects, bolt] { Crown(effects, bolt); });
  }
  show.SetUnscaled().Play();
}

}  // namespace pellow::templates
